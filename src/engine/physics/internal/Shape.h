#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/Geometry.h"
#include "engine/physics/internal/Pose.h"

namespace engine::physics {

/// A collider's geometry at one scale.
struct Shape {
    /// Convex, or a mesh of triangles; null when there is nothing to collide with. Shared with the
    /// body that simulates it, which lets go only at the next step.
    std::shared_ptr<btCollisionShape> geometry;
    Vec3 center;  ///< From the object's position, along its axes, in metres.
};

/// A box without the rounded edges that Bullet gives one.
btBoxShape SharpBox(Vec3 halfExtents);

/// Geometry at a place in the world. Where a function takes two, the first must be convex.
struct Solid {
    Bounds WorldBounds() const;
    Solid MovedBy(Vec3 offset) const;

    const btCollisionShape* geometry = nullptr;
    btTransform pose = btTransform::getIdentity();
};

bool Overlap(const Bounds& a, const Bounds& b);
bool Overlap(const Solid& convex, const Solid& other);

Vec3 ClosestPoint(const Solid& solid, Vec3 point);

/// What a sweep makes of something that it touches before it has moved.
enum class AtStart { Hit, PassThrough, HitWhenClosing };

/// The straight way of a convex solid, from where it is.
struct Sweep {
    Solid mover;
    Vec3 direction;  ///< A unit vector.
    float length = 0.0f;
    AtStart atStart = AtStart::Hit;
};

struct Impact {
    float distance = 0.0f;
    Vec3 point;
    Vec3 normal;  ///< Out of what was hit.
};

/// Where the sweep first touches the obstacle, to within a millimetre. The length must be finite.
/// Nothing before `clearUntil` is looked at.
std::optional<Impact> FirstImpact(const Sweep& sweep, const Solid& obstacle,
                                  float clearUntil = 0.0f);

/// Appends the surface's triangles, three corners each, wound any way. Round shapes come out rough.
void AppendTriangles(const Solid& solid, std::vector<Vec3>& corners);

}  // namespace engine::physics
