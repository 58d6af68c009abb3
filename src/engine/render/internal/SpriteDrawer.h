#pragma once

#include <optional>

#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/Gpu.h"
#include "engine/render/internal/Shader.h"

namespace engine {

/// Draws what is flat and unlit in the world: particles, ribbons and gizmos.
class SpriteDrawer {
public:
    explicit SpriteDrawer(Gpu& gpu);

    /// Renderer by renderer from the furthest, which is the order it leaves the list's runs in.
    /// Neighbours with one texture share a draw call, whether they cover or add light.
    void Draw(DrawList& list);
    void DrawGizmos(const DrawView& view);

private:
    void Begin(const DrawView& view, const std::vector<SpriteVertex>& vertices);
    void BindTexture(const Texture* texture);

    Gpu& _gpu;
    Shader _shader;
    GlVertexArray _array;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::vector<std::uint32_t> _indices;
    std::optional<GlTexture> _atlas;  ///< Painted when it is first needed.
};

}  // namespace engine
