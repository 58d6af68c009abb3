#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"

namespace engine {

class Atlas;
class Texture;

/// Gathers the interface's triangles. Clipping and fills cut the triangles themselves, so nothing
/// here ever ends a batch. Positions are in the local space of the current object.
class Painter {
public:
    struct Vertex {
        Vec4 position;  ///< Clip space.
        Vec2 uv;
        Color32 color;  ///< Premultiplied.
    };

    /// What an object hands down to those below it.
    struct Shading {
        float alpha = 1.0f;
        float brightness = 1.0f;
        bool grey = false;
    };

    struct Corner {
        Vec2 position;
        Color color;  ///< From Shade.
    };

    explicit Painter(Atlas& atlas) : _atlas(atlas) {}

    /// Forgets what was gathered.
    void Begin(const Mat4& worldToClip, Vec2Int viewport);
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }

    /// `restingScale` is the pixels to a unit of an object that is not scaled, or 0 where there is
    /// no such thing. Glyphs are made for that scale, so that a popup that grows needs just one
    /// set. False when the object cannot be seen: it has no size, or is behind the camera.
    bool SetObject(const Mat4& localToWorld, const Shading& shading, float restingScale);

    /// The length of a pixel in local units.
    float PixelSize() const { return 1.0f / _scale; }
    /// A designer's colour as it is to be drawn on this object.
    Color Shade(Color color) const;

    /// Until it is undone, keeps only what lies on the side of `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);
    std::size_t CutCount() const { return _cuts.size(); }
    void UndoCutsTo(std::size_t count) { _cuts.resize(count); }

    /// A convex shape in plain colours.
    void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    /// The part `texels` of a texture. Its `border` (left, bottom, right, top, in texels) is not
    /// stretched, but drawn at `texelsPerUnit`.
    void Textured(const Rect& area, const Texture& texture, const Rect& texels, Color color,
                  Vec4 border = {}, float texelsPerUnit = 1.0f);
    /// One line of text from `pen`, on its baseline.
    void Glyphs(std::string_view text, Vec2 pen, float size, float outline, Color color);

private:
    struct Point {
        Vec3 world;
        Vec2 uv;
        Color color;
    };

    Vec3 ToWorld(Vec2 local) const { return Vec3(_localToWorld * Vec4(local, 0.0f, 1.0f)); }
    void AtlasQuad(const Rect& area, const Rect& uv, Color shaded);
    /// Cuts `_polygon` and adds what is left of it.
    void Emit();

    Atlas& _atlas;
    Mat4 _worldToClip;
    Vec2 _viewport;

    Mat4 _localToWorld;
    Shading _shading;
    float _scale = 1.0f;        ///< Pixels to a local unit.
    float _detailScale = 1.0f;  ///< The same for making glyphs and sprites: it changes in steps.
    bool _snaps = false;        ///< Whether glyphs can be put on whole pixels.
    std::vector<Plane> _cuts;

    std::vector<Point> _polygon;
    std::vector<Point> _remainder;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine
