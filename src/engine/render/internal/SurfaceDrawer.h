#pragma once

#include <array>
#include <optional>

#include "engine/render/internal/Gpu.h"
#include "engine/render/internal/Lighting.h"
#include "engine/render/internal/RenderTarget.h"
#include "engine/render/internal/Shader.h"
#include "engine/render/internal/SurfaceBatches.h"

namespace engine {

/// Draws meshes and figures, and their shadows.
class SurfaceDrawer {
public:
    explicit SurfaceDrawer(Gpu& gpu);

    /// First in each picture. The list must stay as it is until the picture is drawn.
    void Prepare(const DrawList& list);
    /// Into the shadow map, which it leaves bound as the target.
    void DrawShadows(const Lighting& lighting);
    void Draw(DrawStage stage, const DrawView& view, const Lighting& lighting);

private:
    struct Geometry {
        void Fill(const std::vector<SurfaceVertex>& vertices,
                  const std::vector<std::uint32_t>& indices, GLenum usage) const;

        GlVertexArray array;
        GlBuffer vertexBuffer;
        GlBuffer indexBuffer;
    };

    /// Each variant is compiled when it is first needed.
    const Shader& ShaderFor(const Material& material);
    const Geometry& GeometryOf(const Mesh* mesh);
    void DrawBatch(const SurfaceBatch& batch);

    Gpu& _gpu;
    SurfaceBatches _batches;
    AssetMirror<Geometry> _meshes;
    Geometry _posed;
    GlBuffer _instances;
    std::vector<SurfaceVertex> _interleaved;
    std::array<std::optional<Shader>, 4> _shaders;
    Shader _shadowShader;
    RenderTarget _shadowMap{RenderTarget::Kind::ShadowMap};
};

}  // namespace engine
