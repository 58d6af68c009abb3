/*
 * Picks what a picture needs to draw and turns it into plain arrays. Gather tests the enabled
 * renderers against the camera's frustum and the sun's, notes what their items have in common in
 * _common, _renderer and _radius, and calls Submit. Submit calls back into the Add methods, which
 * read those members, so they work only during Gather. Sprites also need BeginSprites first, since
 * AddSprite extends the last run.
 */
#include "engine/render/internal/DrawList.h"

#include "engine/render/internal/Frustum.h"
#include "engine/render/internal/PatternAtlas.h"

namespace engine {
namespace {

/// Anything fainter lets the sun through.
constexpr float kMinShadowAlpha = 0.5f;

// An opaque material is still blended once its alpha drops below 1, as with a tint of 0.5;
// additive wins over both.
DrawStage StageOf(const Material& material, float alpha) {
    if (material.blend == BlendMode::Additive) {
        return DrawStage::Additive;
    }
    return material.blend == BlendMode::Alpha || alpha < 1.0f ? DrawStage::Blended
                                                              : DrawStage::Opaque;
}

// A negative determinant turns triangles inside out: a scale of (-1, 1, 1) gives -1, while
// flipping two axes gives 1 and is a mere rotation.
bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0.0f;
}

}  // namespace

void DrawList::Gather(const DrawView& view, const std::optional<Mat4>& sunViewProjection) {
    _view = view;
    surfaces.clear();
    posedVertices.clear();
    posedIndices.clear();
    spriteRuns.clear();
    spriteVertices.clear();

    const Frustum seen(view.viewProjection);
    // Without shadows this frustum is built but not asked, as castsShadow tests sunViewProjection
    // first.
    const Frustum sunlit(sunViewProjection.value_or(Mat4()));
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        const int layer = renderer->GetObject().Layer();
        if (!view.layers.Contains(layer)) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        _common.inFront = view.frontLayers.Contains(layer);
        _common.inView = seen.Touches(bounds);
        _common.castsShadow = sunViewProjection && renderer->CastsShadows() && !_common.inFront &&
                              sunlit.Touches(bounds);
        if (_common.inView || _common.castsShadow) {
            _renderer = renderer;
            _common.distance = glm::distance(bounds.Center(), view.position);
            _radius = glm::length(bounds.Extents());
            renderer->Submit(*this);
        }
    }
    _renderer = nullptr;
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& toWorld, Color color) {
    const std::size_t first = surfaces.size();
    for (const MeshSection& section : mesh.Data().sections) {
        SurfaceItem item = ItemFor(section, toWorld, color);
        item.mesh = &mesh;
        // Neighbouring sections in one material become one item, say 36 and 24 indices one of 60.
        // This needs their indices to follow each other in the mesh. `first` keeps an earlier
        // call's items out of it.
        if (surfaces.size() > first && surfaces.back().material == item.material) {
            surfaces.back().indexCount += item.indexCount;
        } else {
            surfaces.push_back(item);
        }
    }
}

void DrawList::AddPosedSection(const MeshData& mesh, const MeshSection& section,
                               const Mat4& toWorld) {
    surfaces.push_back(ItemFor(section, Mat4(), kWhite));
    surfaces.back().firstIndex = static_cast<std::uint32_t>(posedIndices.size());

    // May wrap below zero, which unsigned addition undoes: with 40 vertices here and a section
    // that starts at 100, index 105 becomes 45.
    const auto shift = static_cast<std::uint32_t>(posedVertices.size()) - section.firstVertex;
    for (std::uint32_t i = 0; i < section.indexCount; ++i) {
        posedIndices.push_back(mesh.indices[section.firstIndex + i] + shift);
    }
    // The vertices go straight into the world and the item's matrix is the identity, so its
    // mirrored flag stays false. Reversing the indices turns the triangles round instead.
    if (Mirrors(toWorld)) {
        std::reverse(posedIndices.begin() + surfaces.back().firstIndex, posedIndices.end());
    }

    // Normals go by the inverse of the scale; the shader brings them back to unit length.
    glm::mat3 turnNormal(toWorld);
    for (int axis = 0; axis < 3; ++axis) {
        // A column of length 2 becomes one of length 0.5; the floor keeps a scale of zero from
        // dividing by zero.
        turnNormal[axis] /= std::max(SqrLength(turnNormal[axis]), 1e-8f);
    }
    for (std::uint32_t i = section.firstVertex; i < section.firstVertex + section.vertexCount;
         ++i) {
        posedVertices.push_back({toWorld * Vec4(mesh.positions[i], 1.0f),
                                 turnNormal * mesh.normals[i], mesh.uvs[i], mesh.colors[i]});
    }
}

void DrawList::BeginSprites(Pattern pattern, float additive) {
    const Material& material = *_renderer->GetMaterial();
    _spriteUvs = material.texture ? Rect{Vec2(0.0f), Vec2(1.0f)} : PatternAtlasRect(pattern);
    _spriteTint = material.color * _renderer->Tint();
    // How much a sprite hides of what is behind it: `additive` of 0.25 leaves 0.75, and an
    // additive material nothing.
    _spriteCover = material.blend == BlendMode::Additive ? 0.0f : 1.0f - additive;
    spriteRuns.push_back({material.texture.Get(), static_cast<std::uint32_t>(spriteVertices.size()),
                          0, _common.distance, _common.inFront});
}

void DrawList::AddSprite(const SpriteEdge& left, const SpriteEdge& right) {
    if (!_common.inView) {
        return;
    }
    const auto addEdge = [this](const SpriteEdge& edge, float u) {
        const Color tinted = edge.color * _spriteTint;
        // Red 0.8 at alpha 0.5 is stored as 0.4; the cover then shrinks the alpha alone.
        const Color32 color = Color32::From((tinted * tinted.a).WithAlpha(tinted.a * _spriteCover));
        spriteVertices.push_back({edge.middle - edge.toTop, {u, _spriteUvs.min.y}, color});
        spriteVertices.push_back({edge.middle + edge.toTop, {u, _spriteUvs.max.y}, color});
    };
    addEdge(left, _spriteUvs.min.x);
    addEdge(right, _spriteUvs.max.x);
    spriteRuns.back().vertexCount += 4;
}

SurfaceItem DrawList::ItemFor(const MeshSection& section, const Mat4& toWorld, Color color) const {
    SurfaceItem item = _common;
    item.firstIndex = section.firstIndex;
    item.indexCount = section.indexCount;
    item.material = _renderer->GetMaterial(section.slot).Get();
    item.mirrored = Mirrors(toWorld);

    const Mat4 rows = glm::transpose(toWorld);
    const Color tint = color * _renderer->Tint();
    const float receives = _renderer->ReceivesShadows() && !item.inFront ? 1.0f : 0.0f;
    item.instance = {{rows[0], rows[1], rows[2]}, tint, _renderer->Glow().WithAlpha(receives)};

    const float alpha = tint.a * item.material->color.a;
    item.stage = StageOf(*item.material, alpha);
    item.inView = item.inView && alpha > 0.0f;
    item.castsShadow = item.castsShadow && item.material->lit && alpha >= kMinShadowAlpha &&
                       item.stage != DrawStage::Additive;
    if (item.stage == DrawStage::Opaque) {
        // Sorts by the far side: a crate at 10 with radius 1 gets 11, a ground at 5 with radius 50
        // gets 55.
        item.distance += _radius;  // The ground then comes after what hides it.
    }
    return item;
}

}  // namespace engine
