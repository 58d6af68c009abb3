#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/DrawView.h"

namespace engine {

struct SurfaceVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color32 color;
};

/// What differs between the copies in one draw call.
struct SurfaceInstance {
    bool operator==(const SurfaceInstance&) const = default;

    std::array<Vec4, 3> rows;  ///< Of the matrix into the world.
    Color tint;
    Color glow;  ///< Alpha is 1 where shadows are received, else 0.
};

/// Where in a picture something is drawn, in the order of drawing.
enum class DrawStage { Opaque, Blended, Additive };

/// Some triangles in one material.
struct SurfaceItem {
    const Mesh* mesh = nullptr;  ///< Null for a figure's, which lie among the list's posed ones.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    const Material* material = nullptr;
    SurfaceInstance instance;
    DrawStage stage = DrawStage::Opaque;
    float distance = 0.0f;  ///< From the camera: sorts the items.
    bool mirrored = false;
    bool inFront = false;  ///< On one of the camera's front layers.
    bool inView = false;
    bool castsShadow = false;
};

/// The colour is premultiplied; one that adds light has less alpha than that would give it.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

/// The left or the right side of a sprite.
struct SpriteEdge {
    Vec3 middle;
    Vec3 toTop;
    Color color;
};

/// One renderer's sprites, four vertices each.
struct SpriteRun {
    const Texture* texture = nullptr;  ///< Null for the pattern atlas.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    float distance = 0.0f;
    bool inFront = false;
};

/// What one picture shows of the world, culled but not yet sorted. It knows nothing of the GPU,
/// keeps its memory from one picture to the next, and points at assets only while a picture is
/// drawn.
class DrawList {
public:
    /// Has every renderer submit that the camera sees, or the sun where there are shadows.
    void Gather(const DrawView& view, const std::optional<Mat4>& sunViewProjection);

    const DrawView& View() const { return _view; }

    // For Renderer::Submit. Materials, tint and shadows are those of the submitting renderer.

    void AddMesh(const Mesh& mesh, const Mat4& toWorld, Color color = kWhite);
    /// Moves the vertices here, so that figures in any pose can share a draw call.
    void AddPosedSection(const MeshData& mesh, const MeshSection& section, const Mat4& toWorld);
    void BeginSprites(Pattern pattern, float additive);
    void AddSprite(const SpriteEdge& left, const SpriteEdge& right);

    std::vector<SurfaceItem> surfaces;
    std::vector<SurfaceVertex> posedVertices;
    std::vector<std::uint32_t> posedIndices;
    std::vector<SpriteRun> spriteRuns;
    std::vector<SpriteVertex> spriteVertices;

private:
    SurfaceItem ItemFor(const MeshSection& section, const Mat4& toWorld, Color color) const;

    DrawView _view;

    // Of the renderer that is submitting.
    const Renderer* _renderer = nullptr;
    SurfaceItem _common;
    float _radius = 0.0f;
    Rect _spriteUvs;
    Color _spriteTint;
    float _spriteCover = 1.0f;
};

}  // namespace engine
