/*
 * Builds a panel from nested rings of points, each at its own inset from the edge. PaintPanel
 * starts with a transparent ring just outside the edge and works inwards, joining each ring to the
 * next with PaintBetween, and PaintInside fills the last one. The rings of a panel share one
 * segment count, so equal indices face each other; a ring with another count would break the
 * joins.
 */
#include "engine/ui/internal/PanelShape.h"

#include <array>

namespace engine {
namespace {

constexpr int kMostSegments = 16;  ///< To a corner.

/// The panel's outline, some way in from its edge. It runs anticlockwise from the bottom of the
/// bottom right corner, so point i and point (count - 1 - i) mirror each other.
struct Ring {
    std::array<Painter::Corner, 4 * (kMostSegments + 1)> points;
    int count = 0;
};

// A negative inset grows the outline. Each corner turns `outward` by a quarter circle in equal
// steps, and the next corner starts from the direction the last one ended on, which leaves the
// straight side between them. Two segments give 12 points. The area must have a height, as the
// gradient divides by it.
Ring MakeRing(const PanelShape& panel, int segments, float inset, Color top, Color bottom) {
    const Vec2 center = panel.area.Center();
    const Vec2 half = glm::max(panel.area.Size() * 0.5f - inset, 0.0f);
    const float radius = Clamp(panel.radius - inset, 0.0f, std::min(half.x, half.y));
    const Vec2 step(std::cos(kPi * 0.5f / segments), std::sin(kPi * 0.5f / segments));

    Ring ring;
    Vec2 outward(0.0f, -1.0f);
    for (const Vec2& side : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        for (int index = 0; index <= segments; ++index) {
            if (index > 0) {
                outward = outward * step.x + Vec2(-outward.y, outward.x) * step.y;
            }
            const Vec2 point = center + side * (half - radius) + outward * radius;
            const float height = (point.y - panel.area.min.y) / panel.area.Size().y;
            ring.points[ring.count++] = {point, Lerp(bottom, top, height)};
        }
    }
    return ring;
}

void PaintBetween(Painter& painter, const Ring& outer, const Ring& inner) {
    for (int index = 0; index < outer.count; ++index) {
        const int next = (index + 1) % outer.count;
        painter.Quad(outer.points[index], outer.points[next], inner.points[next],
                     inner.points[index]);
    }
}

void PaintInside(Painter& painter, const Ring& ring) {
    const int last = ring.count - 1;
    // Fills level bands between mirrored points, whose equal height gives them the same gradient
    // colour. With 12 points the first band is 0, 1, 10, 11 and the last 4, 5, 6, 7.
    for (int index = 0; index + 1 < ring.count / 2; ++index) {
        painter.Quad(ring.points[index], ring.points[index + 1], ring.points[last - index - 1],
                     ring.points[last - index]);
    }
}

}  // namespace

void PaintPanel(Painter& painter, const PanelShape& panel) {
    const Rect& area = panel.area;
    const Color top = painter.Shade(panel.top);
    const Color bottom = painter.Shade(panel.bottom);
    if (panel.radius <= 0.0f && panel.border <= 0.0f && panel.softness <= 0.0f) {
        // Hard edges, so that such panels meet each other and the screen's edge without a seam.
        painter.Quad({area.min, bottom}, {{area.max.x, area.min.y}, bottom}, {area.max, top},
                     {{area.min.x, area.max.y}, top});
        return;
    }

    const float radius = Clamp(panel.radius, 0.0f, std::min(area.Size().x, area.Size().y) * 0.5f);
    const float reach = (radius + panel.softness) / painter.PixelSize();
    // A reach of 16 pixels gives 4.8, hence 5 segments.
    const int segments = Clamp(CeilToInt(std::sqrt(reach) * 1.2f), 1, kMostSegments);
    const float fade = std::max(panel.softness, painter.PixelSize()) * 0.5f;

    Ring ring = MakeRing(panel, segments, -fade, kClear, kClear);
    const auto paintInTo = [&](float inset, Color topColor, Color bottomColor) {
        const Ring inner = MakeRing(panel, segments, inset, topColor, bottomColor);
        PaintBetween(painter, ring, inner);
        ring = inner;
    };
    if (panel.border > 0.0f) {
        const Color border = painter.Shade(panel.borderColor);
        paintInTo(fade, border, border);
        // With a border of 3 and a fade of 0.5 the rings lie at -0.5, 0.5, 2.5 and 3.5. The
        // maximum keeps a thin border's ring from stepping back outwards.
        paintInTo(std::max(panel.border - fade, fade), border, border);
    }
    paintInTo(std::max(panel.border, 0.0f) + fade, top, bottom);
    PaintInside(painter, ring);
}

}  // namespace engine
