#pragma once

#include "foundation/math/FloatExtensions.h"
#include "foundation/math/GeometryUtils.h"
#include "foundation/math/InterpolationExtensions.h"
#include "foundation/math/RoundingExtensions.h"
#include "foundation/math/Vector2Extensions.h"
#include "foundation/math/Vector3Extensions.h"

namespace foundation {

/// The whole maths library under one name.
class Mathff : public InterpolationExtensions,
               public RoundingExtensions,
               public FloatExtensions,
               public GeometryUtils,
               public Vector2Extensions,
               public Vector3Extensions {
public:
    using InterpolationExtensions::Lerp;
    using InterpolationExtensions::Sinerp;
    using Vector2Extensions::Lerp;
    using Vector3Extensions::NearestPointStrict;
    using Vector3Extensions::Sinerp;

    /// The point comes first here, unlike in the other forms.
    static Vec2 NearestPointStrict(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
        return Vector2Extensions::NearestPointStrict(lineStart, lineEnd, point);
    }

    /// Not clamped.
    static float Normalize(float value, float min, float max) {
        return InverseLerpUnclamped(min, max, value);
    }
    /// Both bounds are excluded.
    static bool IsContain(float value, float min, float max) { return min < value && value < max; }

    /// On a Bezier curve of numbers or of points; `t` is clamped to 0..1.
    template <class Point>
    static Point GetPointQuadratic(float t, Point p0, Point p1, Point p2) {
        t = engine::Clamp01(t);
        const float u = 1.0f - t;
        return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
    }
    template <class Point>
    static Point GetPointCubic(float t, Point p0, Point p1, Point p2, Point p3) {
        t = engine::Clamp01(t);
        const float u = 1.0f - t;
        return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
    }

    /// Twice the triangle's signed area, which tells on which side of p2-p3 the point p1 lies.
    static float Sing(Vec2 p1, Vec2 p2, Vec2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    }

    /// The edges count as inside, and either winding will do.
    static bool IsPointInTriangle(Vec2 point, Vec2 v1, Vec2 v2, Vec2 v3) {
        const Vec3 sides(Sing(point, v1, v2), Sing(point, v2, v3), Sing(point, v3, v1));
        return !(glm::any(glm::lessThan(sides, engine::kZero)) &&
                 glm::any(glm::greaterThan(sides, engine::kZero)));
    }
};

}  // namespace foundation
