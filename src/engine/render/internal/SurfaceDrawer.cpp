/*
 * Draws the batches that SurfaceBatches makes, first into a shadow map and then stage by stage
 * into the target the caller has bound. Prepare must come first, since it builds the batches and
 * uploads the posed geometry and all instances that the later calls read. Draw picks a shader
 * variant by material and sets its uniforms, while DrawBatch does the work common to both passes.
 * Geometry of meshes is kept from picture to picture; that of posed figures is replaced each time.
 */
#include "engine/render/internal/SurfaceDrawer.h"

#include <fmt/core.h>

#include "engine/render/internal/DepthRange.h"
#include "engine/render/internal/SurfaceShaders.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Locations 0 to 3 belong to the vertices; the instance's matrix, tint and glow follow from 4 in
// the shaders.
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr int kShadowUnit = 1;

void SetSceneUniforms(const Shader& shader, const DrawView& view, const Lighting& lighting) {
    shader.Set("viewProjection", view.viewProjection);
    shader.Set("eye", view.position);
    shader.Set("sunViewProjection", lighting.sunViewProjection.value_or(Mat4()));
    shader.Set("shadowTexel", lighting.shadowTexel);
    shader.Set("shadowMap", kShadowUnit);
    shader.Set("toSun", lighting.sky.DirectionToSun());
    shader.Set("sunlight", lighting.sky.sunlight);
    shader.Set("ambientAbove", lighting.sky.ambientAbove);
    shader.Set("ambientBelow", lighting.sky.ambientBelow);
    shader.Set("fogColor", lighting.fog.color);
}

void SetMaterialUniforms(const Shader& shader, const Material& material, const FogSettings& fog) {
    // The lower limit keeps the inverse finite when the fog ends where it starts. A range from 20
    // to 70 gives 50, sent as 0.02.
    const float fogLength = std::max(fog.endDistance - fog.startDistance, 0.01f);
    // Whole tiles are dropped in double precision before narrowing to float, so scrolling stays
    // smooth however long the game runs. A scroll of 0.5 at time 7.5 gives 3.75, hence an offset
    // of 0.75.
    const Vec2 offset(glm::fract(glm::dvec2(material.scroll) * Time::Now()));
    shader.Set("color", material.color);
    shader.Set("meshColors", material.meshColors);
    shader.Set("emission", material.emission);
    shader.Set("tilingAndOffset", Vec4(material.tiling, offset));
    shader.Set("worldMapped", material.worldMapped ? 1 : 0);
    shader.Set("rim", material.rim);
    shader.Set("gloss", material.gloss);
    // At 0 the shader writes no alpha and fades to black in fog instead of to the fog colour, as
    // added light must.
    shader.Set("cover", material.blend == BlendMode::Additive ? 0.0f : 1.0f);
    shader.Set("fogRange", Vec3(fog.startDistance, 1.0f / fogLength, fog.enabled && material.fog));
}

}  // namespace

SurfaceDrawer::SurfaceDrawer(Gpu& gpu)
    : _gpu(gpu), _shadowShader(kShadowVertexShader, kShadowFragmentShader) {}

void SurfaceDrawer::Prepare(const DrawList& list) {
    _meshes.DropDestroyed();
    _batches.Build(list);
    // Has to follow Build, which gathers the posed indices.
    _posed.Fill(list.posedVertices, _batches.posedIndices, GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, _instances, _batches.instances);
}

void SurfaceDrawer::DrawShadows(const Lighting& lighting) {
    _shadowMap.Begin(Vec2Int(kShadowMapSize));
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthRangef(0.0f, 1.0f);
    // Materials are not consulted here, as a shadow batch may hold several; even double-sided ones
    // are culled.
    glEnable(GL_CULL_FACE);
    _shadowShader.Use();
    _shadowShader.Set("viewProjection", lighting.sunViewProjection.value_or(Mat4()));
    for (const SurfaceBatch& batch : _batches.shadows) {
        DrawBatch(batch);
        ++_gpu.stats.shadowDrawCalls;
    }
    glDisable(GL_CULL_FACE);
}

void SurfaceDrawer::Draw(DrawStage stage, const DrawView& view, const Lighting& lighting) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.DepthTexture().Name());
    // Back to unit 0, where the materials' textures are bound.
    glActiveTexture(GL_TEXTURE0);

    const Shader* inUse = nullptr;
    for (const SurfaceBatch& batch : _batches.view) {
        if (batch.first->stage != stage) {
            continue;
        }
        const Material& material = *batch.first->material;
        const Shader& shader = ShaderFor(material);
        // Scene uniforms are set once per change of shader. Starting from null makes the first
        // batch set them too, so a new view or light always arrives.
        if (std::exchange(inUse, &shader) != &shader) {
            shader.Use();
            SetSceneUniforms(shader, view, lighting);
        }
        SetMaterialUniforms(shader, material, lighting.fog);
        _gpu.BindTexture(material.texture.Get());
        SetCapability(GL_CULL_FACE, !material.doubleSided);
        UseDepthRange(batch.first->inFront);
        DrawBatch(batch);
    }
    glDisable(GL_CULL_FACE);
    UseDepthRange(false);
}

void SurfaceDrawer::Geometry::Fill(const std::vector<SurfaceVertex>& vertices,
                                   const std::vector<std::uint32_t>& indices, GLenum usage) const {
    // Bound first, because the vertex array records the index buffer and the attributes set below.
    glBindVertexArray(array.Name());
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, usage);
    SetAttribute<SurfaceVertex>(0, 3, GL_FLOAT, offsetof(SurfaceVertex, position));
    SetAttribute<SurfaceVertex>(1, 3, GL_FLOAT, offsetof(SurfaceVertex, normal));
    SetAttribute<SurfaceVertex>(2, 2, GL_FLOAT, offsetof(SurfaceVertex, uv));
    SetAttribute<SurfaceVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(SurfaceVertex, color));
}

const Shader& SurfaceDrawer::ShaderFor(const Material& material) {
    // Lit adds 1 and textured adds 2, so a lit, textured material uses slot 3. Shaders stay in
    // their slots, which lets Draw compare them by address.
    std::optional<Shader>& shader = _shaders[(material.lit ? 1 : 0) + (material.texture ? 2 : 0)];
    if (!shader) {
        shader.emplace(kSurfaceVertexShader, kSurfaceFragmentShader,
                       fmt::format("{}\n{}", material.lit ? "#define LIT" : "",
                                   material.texture ? "#define TEXTURED" : ""));
    }
    return *shader;
}

const SurfaceDrawer::Geometry& SurfaceDrawer::GeometryOf(const Mesh* mesh) {
    if (mesh == nullptr) {
        return _posed;
    }
    return _meshes.Get(*mesh, [&](const Geometry& geometry) {
        const MeshData& data = mesh->Data();
        _interleaved.clear();
        // Normals, uvs and colours must be at least as many as the positions.
        for (std::size_t i = 0; i < data.positions.size(); ++i) {
            _interleaved.push_back(
                {data.positions[i], data.normals[i], data.uvs[i], data.colors[i]});
        }
        geometry.Fill(_interleaved, data.indices, GL_STATIC_DRAW);
    });
}

void SurfaceDrawer::DrawBatch(const SurfaceBatch& batch) {
    // GeometryOf may upload a mesh and bind arrays on the way, but it returns before this bind
    // takes effect.
    glBindVertexArray(GeometryOf(batch.first->mesh).array.Name());
    // ES 3.0 has no base instance, so the attributes are pointed at the batch's first.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    for (GLuint i = 0; i < sizeof(SurfaceInstance) / sizeof(Vec4); ++i) {
        // With instances of five Vec4, 80 bytes in all, the third attribute of a batch starting at
        // instance 10 lies at 800 + 32 = 832.
        const std::size_t offset = batch.firstInstance * sizeof(SurfaceInstance) + i * sizeof(Vec4);
        SetAttribute<SurfaceInstance>(kFirstInstanceAttribute + i, 4, GL_FLOAT, offset);
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    // Mirroring turns clockwise faces counter-clockwise, so the front has to be swapped or culling
    // would remove the outsides.
    glFrontFace(batch.first->mirrored ? GL_CCW : GL_CW);
    _gpu.DrawTriangles(batch.firstIndex, batch.indexCount, batch.instanceCount);
}

}  // namespace engine
