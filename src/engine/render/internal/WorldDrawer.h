#pragma once

#include "engine/render/internal/DrawPass.h"
#include "engine/render/internal/ScreenDrawer.h"
#include "engine/render/internal/SpriteDrawer.h"
#include "engine/render/internal/SurfaceDrawer.h"

namespace engine {

/// The passes that make a camera's picture, in their order.
class WorldDrawer {
public:
    explicit WorldDrawer(Gpu& gpu) : _gpu(gpu) {}

    /// Into a target of its own.
    void Draw(const Camera& camera, std::span<const std::unique_ptr<DrawPass>> passes);
    /// Puts what was drawn on the bound target, smoothed and with the gizmos over it.
    void Present();

private:
    Gpu& _gpu;
    const SkyMaterial _clearDay{};
    DrawList _list;
    SurfaceDrawer _surfaces{_gpu};
    SpriteDrawer _sprites{_gpu};
    ScreenDrawer _screen{_gpu};
    RenderTarget _target{RenderTarget::Kind::ColorAndDepth};
};

}  // namespace engine
