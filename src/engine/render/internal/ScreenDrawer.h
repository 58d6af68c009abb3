#pragma once

#include "engine/render/internal/DrawView.h"
#include "engine/render/internal/Gpu.h"
#include "engine/render/internal/Lighting.h"
#include "engine/render/internal/Shader.h"

namespace engine {

/// Draws what fills the screen: the sky, and the finished world.
class ScreenDrawer {
public:
    explicit ScreenDrawer(Gpu& gpu);

    /// At the far end of the depth buffer, so only where nothing else was drawn.
    void DrawSky(const DrawView& view, const Lighting& lighting);
    /// Copies a picture of the target's size, smoothing its jagged edges. This costs a software
    /// renderer a fraction of what multisampling does.
    void DrawSmoothed(const GlTexture& picture, Vec2Int size);

private:
    void CoverScreen();

    Gpu& _gpu;
    Shader _sky;
    Shader _smooth;
    GlVertexArray _noVertices;
};

}  // namespace engine
