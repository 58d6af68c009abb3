/*
 * Draws textured quads and gizmo lines with one small shader whose vertices are already in world
 * space. Draw sorts the list's runs, turns them into one index buffer and issues a call for each
 * stretch of like neighbours; DrawGizmos sends plain lines without indices. Both go through Begin,
 * which refills the shared vertex buffer, so one must finish drawing before the other starts.
 * Blending and depth testing are left as the caller set them.
 */
#include "engine/render/internal/SpriteDrawer.h"

#include "engine/render/Gizmos.h"
#include "engine/render/internal/DepthRange.h"
#include "engine/render/internal/PatternAtlas.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 texturePoint;
out vec4 tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    texturePoint = uv;
    tint = color;
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 texturePoint;
in vec4 tint;
out vec4 result;

void main() {
    result = texture(picture, texturePoint) * tint;
}
)";

/// Beyond it the atlas's patterns would run into one another.
constexpr GLint kLastAtlasMipmap = 3;

}  // namespace

SpriteDrawer::SpriteDrawer(Gpu& gpu) : _gpu(gpu), _shader(kVertexShader, kFragmentShader) {}

void SpriteDrawer::Draw(DrawList& list) {
    std::vector<SpriteRun>& runs = list.spriteRuns;
    // An empty run between two alike ones would otherwise split their call.
    std::erase_if(runs, [](const SpriteRun& run) { return run.vertexCount == 0; });
    // False sorts before true, so what is in front comes last. Negating the distance puts 9 before
    // 4, and the first vertex settles ties the same way each time.
    std::ranges::sort(runs, {}, [](const SpriteRun& run) {
        return std::tuple(run.inFront, -run.distance, run.firstVertex);
    });
    _indices.clear();
    for (const SpriteRun& run : runs) {
        // Four vertices make a quad of two triangles that share the edge from i + 1 to i + 2. Only
        // the indices follow the sorted order; the vertices stay where they are.
        for (std::uint32_t i = run.firstVertex; i < run.firstVertex + run.vertexCount; i += 4) {
            _indices.insert(_indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
        }
    }
    // The element buffer binding belongs to the vertex array, so Begin has to bind that first.
    Begin(list.View(), list.spriteVertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);

    std::size_t drawn = 0;
    std::size_t waiting = 0;
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        // Counts indices, not vertices: runs of 8 and 4 vertices wait as 12 + 6 = 18, and the next
        // call then starts at index 18.
        waiting += run->vertexCount / 4 * 6;
        const auto next = run + 1;
        if (next == runs.end() || next->texture != run->texture || next->inFront != run->inFront) {
            BindTexture(run->texture);
            UseDepthRange(run->inFront);
            _gpu.DrawTriangles(drawn, waiting);
            drawn += std::exchange(waiting, 0);
        }
    }
    UseDepthRange(false);
}

void SpriteDrawer::DrawGizmos(const DrawView& view) {
    std::vector<SpriteVertex> ends;
    for (const Gizmos::Line& line : Gizmos::Collect()) {
        // Colour is multiplied by alpha beforehand, as the shader does no such step.
        const Color32 color = Color32::From((line.color * line.color.a).WithAlpha(line.color.a));
        ends.push_back({line.from, {}, color});
        ends.push_back({line.to, {}, color});
    }
    Begin(view, ends);
    _gpu.BindTexture(nullptr);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends.size()));
    _gpu.CountDraw(0);
}

void SpriteDrawer::Begin(const DrawView& view, const std::vector<SpriteVertex>& vertices) {
    _shader.Use();
    _shader.Set("viewProjection", view.viewProjection);
    glBindVertexArray(_array.Name());
    FillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, vertices);
    SetAttribute<SpriteVertex>(0, 3, GL_FLOAT, offsetof(SpriteVertex, position));
    SetAttribute<SpriteVertex>(1, 2, GL_FLOAT, offsetof(SpriteVertex, uv));
    SetAttribute<SpriteVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, color));
}

// Null stands for the pattern atlas, which is painted on the first such call and kept.
void SpriteDrawer::BindTexture(const Texture* texture) {
    if (texture != nullptr) {
        _gpu.BindTexture(texture);
    } else if (_atlas) {
        glBindTexture(GL_TEXTURE_2D, _atlas->Name());
    } else {
        glBindTexture(GL_TEXTURE_2D, _atlas.emplace().Name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastAtlasMipmap);
        UploadPicture(PaintPatternAtlas(), TextureWrap::Clamp, true);
    }
}

}  // namespace engine
