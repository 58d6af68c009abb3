#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< A unit vector.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The plane through `point`.
struct Plane {
    Vec3 normal = kUp;
    Vec3 point;

    /// How far along the ray it meets the plane; none when it runs parallel or away.
    std::optional<float> Intersect(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
