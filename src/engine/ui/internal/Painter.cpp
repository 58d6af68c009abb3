/*
 * Gathers rectangles, plain quads and lines of text as one list of clip space vertices and
 * indices. Begin empties the lists, and SetObject then fixes the transform, shading and scale that
 * later calls use. The drawing calls put a convex polygon in world space into _polygon; Emit trims
 * it by the active cuts and appends what is left. Cuts are held in world space, so they outlast a
 * change of object and also hold for objects set afterwards.
 */
#include "engine/ui/internal/Painter.h"

#include "engine/core/Utf8.h"
#include "engine/ui/internal/Atlas.h"
#include "engine/ui/internal/Font.h"

namespace engine {
namespace {

constexpr float kLargestGlyph = 256.0f;  ///< Pixels to the em; a larger one is magnified.
constexpr float kTolerableMagnification = 1.2f;

float PowerOfTwoAbove(float value) {
    return std::exp2(std::ceil(std::log2(value)));
}

}  // namespace

void Painter::Begin(const Mat4& worldToClip, Vec2Int viewport) {
    _worldToClip = worldToClip;
    _viewport = Vec2(viewport);
    _cuts.clear();
    _vertices.clear();
    _indices.clear();
}

bool Painter::SetObject(const Mat4& localToWorld, const Shading& shading, float restingScale) {
    _localToWorld = localToWorld;
    _shading = shading;

    const Mat4 toClip = _worldToClip * localToWorld;
    const Vec2 right = Vec2(toClip[0]) * _viewport * 0.5f;
    const Vec2 up = Vec2(toClip[1]) * _viewport * 0.5f;
    // The w of the object's origin turns clip lengths into pixels. It is negative behind the
    // camera and zero level with it, so the scale comes out negative or not finite and the test
    // below rejects it.
    _scale = std::max(glm::length(right), glm::length(up)) / toClip[3].w;
    if (!std::isfinite(_scale) || _scale < 1e-4f) {
        return false;
    }
    // Detail rises by doublings of the resting scale and never falls below it. With a resting
    // scale of 2, a scale of 2.3 still uses 2, while a scale of 3 wants 2.5 and gets 4.
    const float wanted = _scale / kTolerableMagnification;
    _detailScale = restingScale > 0.0f
                       ? restingScale * PowerOfTwoAbove(std::max(wanted / restingScale, 1.0f))
                       : PowerOfTwoAbove(wanted);
    // Snapping needs an object that is not turned and is drawn at the very scale its glyphs are
    // made for.
    _snaps = restingScale > 0.0f && right.y == 0.0f && Approximately(up.y, _detailScale);
    return true;
}

Color Painter::Shade(Color color) const {
    if (_shading.grey) {
        const float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = {luma, luma, luma, color.a};
    }
    // The result is premultiplied, and brightness leaves alpha alone: white at alpha 0.5 and
    // brightness 0.86 becomes 0.43 with alpha 0.5.
    const float alpha = Clamp01(color.a * _shading.alpha);
    return (color * (alpha * _shading.brightness)).WithAlpha(alpha);
}

void Painter::Cut(Vec2 point, Vec2 inward) {
    // Through the edge's direction, since a normal does not survive an uneven scale.
    const Vec3 along(_localToWorld * Vec4(-inward.y, inward.x, 0.0f, 0.0f));
    // The double cross product keeps the part of `across` at right angles to the edge. Its length
    // is arbitrary, which does no harm because Emit uses only signs and ratios of depths.
    const Vec3 across(_localToWorld * Vec4(inward, 0.0f, 0.0f));
    _cuts.push_back({glm::cross(glm::cross(along, across), along), ToWorld(point)});
}

void Painter::CutTo(const Rect& rect) {
    Cut(rect.min, {1.0f, 0.0f});
    Cut(rect.min, {0.0f, 1.0f});
    Cut(rect.max, {-1.0f, 0.0f});
    Cut(rect.max, {0.0f, -1.0f});
}

void Painter::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    if (a.color.a + b.color.a + c.color.a + d.color.a <= 0.0f) {
        return;
    }
    _polygon.clear();
    for (const Corner* corner : {&a, &b, &c, &d}) {
        _polygon.push_back({ToWorld(corner->position), _atlas.White(), corner->color});
    }
    Emit();
}

void Painter::Textured(const Rect& area, const Texture& texture, const Rect& texels, Color color,
                       Vec4 border, float texelsPerUnit) {
    const Atlas::Entry& entry = _atlas.Part(texture, texels, area.Size() * _detailScale);
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // Borders that would overlap give way in proportion.
    const Vec2 toUnits =
        glm::min(Vec2(1.0f / texelsPerUnit), area.Size() / glm::max(low + high, 1.0f));
    const Vec2 toUv = entry.uv.Size() / texels.Size();
    // Borders of 10 and 10 texels on an area 10 units wide, at one texel to a unit, shrink to 5
    // units each and leave the middle column without width.
    const std::array stops{area.min, area.min + low * toUnits, area.max - high * toUnits, area.max};
    const std::array uvs{entry.uv.min, entry.uv.min + low * toUv, entry.uv.max - high * toUv,
                         entry.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            AtlasQuad(cell(stops), cell(uvs), Shade(color));
        }
    }
}

void Painter::Glyphs(std::string_view text, Vec2 pen, float size, float outline, Color color) {
    const float pixelsPerUnit = std::min(_detailScale, kLargestGlyph / size);
    const int pixelSize = std::max(RoundToInt(size * pixelsPerUnit), 1);
    if (_snaps) {
        // World units are pixels here, since UiPass gives a resting scale only to screen canvases.
        // Dividing by the scale turns the correction into local units.
        const float baseline = ToWorld(pen).y;
        pen.y += (std::round(baseline) - baseline) / _scale;
    }
    const Color shaded = Shade(color);
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        const Atlas::Entry& glyph = _atlas.Glyph(code, pixelSize, outline * pixelsPerUnit);
        AtlasQuad({pen + glyph.pixels.min / pixelsPerUnit, pen + glyph.pixels.max / pixelsPerUnit},
                  glyph.uv, shaded);
        pen.x += Font::Get().Advance(code) * size;
    }
}

void Painter::AtlasQuad(const Rect& area, const Rect& uv, Color shaded) {
    if (shaded.a <= 0.0f || area.Size().x <= 0.0f || area.Size().y <= 0.0f || uv == Rect{}) {
        return;
    }
    _polygon = {{ToWorld(area.min), uv.min, shaded},
                {ToWorld({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, shaded},
                {ToWorld(area.max), uv.max, shaded},
                {ToWorld({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, shaded}};
    Emit();
}

void Painter::Emit() {
    for (const Plane& cut : _cuts) {
        _remainder.clear();
        // Walks the edges, keeping points in front of the plane and adding one where an edge
        // crosses it: depths 3 and -1 give t = 0.75. Exactly one end is in front at a crossing, so
        // the division cannot be by zero.
        for (std::size_t index = 0; index < _polygon.size(); ++index) {
            const Point& from = _polygon[index];
            const Point& to = _polygon[(index + 1) % _polygon.size()];
            const float fromDepth = glm::dot(from.world - cut.point, cut.normal);
            const float toDepth = glm::dot(to.world - cut.point, cut.normal);
            if (fromDepth > 0.0f) {
                _remainder.push_back(from);
            }
            if ((fromDepth > 0.0f) != (toDepth > 0.0f)) {
                const float t = fromDepth / (fromDepth - toDepth);
                _remainder.push_back({Lerp(from.world, to.world, t), Lerp(from.uv, to.uv, t),
                                      Lerp(from.color, to.color, t)});
            }
        }
        _polygon.swap(_remainder);
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Point& point : _polygon) {
        _vertices.push_back(
            {_worldToClip * Vec4(point.world, 1.0f), point.uv, Color32::From(point.color)});
    }
    // A fan suffices because cutting a convex polygon leaves it convex. Fewer than three points
    // add no triangle.
    for (std::uint32_t index = 2; index < _polygon.size(); ++index) {
        _indices.insert(_indices.end(), {first, first + index - 1, first + index});
    }
}

}  // namespace engine
