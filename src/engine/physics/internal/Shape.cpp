/*
 * Answers overlap, nearest-point and sweep questions about solids, and turns their surfaces into
 * triangles. Each question is split into convex parts: a convex solid is its own part, while a
 * mesh yields triangles near the place of interest. Overlaps, nearest points and sweeps then rest
 * on the gap between two convex parts, and a sweep measures it repeatedly as it moves forward.
 * Nothing here owns geometry, and a solid passed in must have some.
 */
#include "engine/physics/internal/Shape.h"

#include <limits>

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics {

namespace {

// In metres. The width at which a sweep counts as having arrived, and the padding of the bounds
// used to pick a mesh's triangles.
constexpr float kTouching = 1e-3f;
/// Cores nearer than this give a normal that is mostly rounding error.
constexpr float kShortestNormal = 0.02f;
// A sweep that grazes a surface closes in slowly; one that has not arrived after this many rounds
// reports no impact.
constexpr int kMaxAdvances = 32;

/// Between two convex solids. Each is a core (a sphere's centre, a whole box) within a margin.
struct Gap {
    float width = 0.0f;  ///< Zero or less when they overlap.
    float betweenCores = 0.0f;
    Vec3 point;   ///< On the second.
    Vec3 normal;  ///< Out of the second. Zero when the cores meet.
};

// The cast is unchecked, so the solid must be convex.
const btConvexShape& Convex(const Solid& solid) {
    return *static_cast<const btConvexShape*>(solid.geometry);
}

// Both points start at the same place. If the solver finds no distance because the cores meet,
// they stay there: the normal is zero and the width is minus both margins, which reads as an
// overlap.
Gap GapBetween(const Solid& a, const Solid& b) {
    Vec3 onA = FromBullet(a.pose.getOrigin());
    Vec3 onB = onA;
    if (a.geometry->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        b.geometry->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // The commonest pair, and exact however large the box is.
        const auto& box = static_cast<const btBoxShape&>(*b.geometry);
        const Vec3 half = FromBullet(box.getHalfExtentsWithoutMargin());
        const Vec3 local = FromBullet(b.pose.invXform(a.pose.getOrigin()));
        // Clamping the sphere's centre to the box gives the nearest point of the box. With half
        // extents of 1 and a centre at (3, 0.5, 0), that is (1, 0.5, 0), two metres off; a radius
        // of 0.5, which Bullet keeps as the sphere's margin, leaves a gap of 1.5. A centre inside
        // the box is not moved by the clamp, so the cores meet.
        onB += FromBullet(b.pose.getBasis() * ToBullet(glm::clamp(local, -half, half) - local));
    } else {
        btGjkEpaSolver2::sResults found{};
        if (btGjkEpaSolver2::Distance(&Convex(a), a.pose, &Convex(b), b.pose, {1, 0, 0}, found)) {
            onA = FromBullet(found.witnesses[0]);
            onB = FromBullet(found.witnesses[1]);
        }
    }
    const float betweenCores = glm::distance(onA, onB);
    const Vec3 normal = Normalized(onA - onB);
    const float margin = b.geometry->getMargin();
    // The point is pushed out by the second solid's margin, from its core to its real surface.
    return {betweenCores - a.geometry->getMargin() - margin, betweenCores, onB + normal * margin,
            normal};
}

/// Visits the solid itself when it is convex, else those of its triangles that may be in `reach`.
template <class Visit>
void ForEachConvexPart(const Solid& solid, const Bounds& reach, const Visit& visit) {
    if (solid.geometry->isConvex()) {
        visit(solid);
        return;
    }
    struct Triangles final : btTriangleCallback {
        Triangles(const Solid& mesh, const Visit& visit) : mesh(mesh), visit(visit) {}

        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            // Lives only for this call, so a visitor must not keep the solid it is given. The
            // margin is zeroed because Bullet's default would thicken the mesh.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0.0f);
            visit(Solid{&triangle, mesh.pose});
        }

        const Solid& mesh;
        const Visit& visit;
    } triangles(solid, visit);
    btVector3 min;
    btVector3 max;
    // The mesh is searched in its own space. A box drawn round the turned bounds can let in extra
    // triangles but leaves out none that matter.
    btTransformAabb(ToBullet(reach.min), ToBullet(reach.max), kTouching, solid.pose.inverse(), min,
                    max);
    static_cast<const btConcaveShape*>(solid.geometry)->processAllTriangles(&triangles, min, max);
}

// Takes a direction in the solid's own space and gives a point in the world, margin included.
Vec3 FarthestPoint(const Solid& convex, const btVector3& localDirection) {
    return FromBullet(convex.pose * Convex(convex).localGetSupportingVertex(localDirection));
}

std::optional<Impact> ImpactAtStart(const Sweep& sweep, const Gap& gap) {
    const Vec3 normal = gap.normal == kZero ? -sweep.direction : gap.normal;
    // On a floor whose normal points up, a sweep straight down gives -1 and is closing, while a
    // level one gives 0 and is not. Where the cores meet the normal is zero, so HitWhenClosing
    // lets the sweep go.
    const bool closing = glm::dot(gap.normal, sweep.direction) < -0.01f;
    if (sweep.atStart == AtStart::Hit || (sweep.atStart == AtStart::HitWhenClosing && closing)) {
        return Impact{0.0f, gap.point, normal};
    }
    return std::nullopt;
}

/// Moves up to the plane that separates the two, again and again, which can never overshoot.
std::optional<Impact> Advance(const Sweep& sweep, const Solid& convex, float distance) {
    Vec3 normal = -sweep.direction;
    for (int advance = 0; advance < kMaxAdvances && distance <= sweep.length; ++advance) {
        const Gap gap = GapBetween(sweep.mover.MovedBy(sweep.direction * distance), convex);
        if (gap.width <= kTouching) {
            // Only the first round of a sweep looked at from its start can be at zero, since each
            // later one has added a positive distance. If the touch is let pass, this part is not
            // looked at any further.
            if (distance == 0.0f) {
                return ImpactAtStart(sweep, gap);
            }
            // When the cores are almost together, the normal from the round before is the more
            // reliable one.
            return Impact{distance, gap.point,
                          gap.betweenCores > kShortestNormal ? gap.normal : normal};
        }
        normal = gap.normal;
        const float closing = -glm::dot(normal, sweep.direction);
        // Moving along or away from the separating plane cannot bring the mover to a convex solid
        // behind it.
        if (closing <= 0.0f) {
            break;
        }
        // A gap of 2 metres met at 60 degrees from the normal closes by 0.5 for each metre, so the
        // mover may go 4.
        distance += gap.width / closing;
    }
    return std::nullopt;
}

/// Wraps the solid in a net of its farthest points, which for a box is the box itself.
void AppendNet(const Solid& convex, std::vector<Vec3>& corners) {
    // For a box, the pitches are -90, -30, 30 and 90 and the yaws start at 45 degrees, so the two
    // middle rings hit its eight corners. The poles settle on corners too, and once triangles
    // without area are dropped, twelve remain.
    const bool isBox = convex.geometry->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const int rings = isBox ? 3 : 7;
    const int spokes = isBox ? 4 : 12;
    const auto knot = [&](int ring, int spoke) {
        const float pitch = 180.0f * static_cast<float>(ring) / static_cast<float>(rings) - 90.0f;
        const float yaw = 360.0f * static_cast<float>(spoke) / static_cast<float>(spokes) + 45.0f;
        // One yaw for a whole pole gives exactly the same point for each spoke, which the exact
        // comparison in append relies on.
        const bool isPole = ring == 0 || ring == rings;
        return FarthestPoint(convex, ToBullet(Euler(pitch, isPole ? 0.0f : yaw, 0.0f) * kForward));
    };
    const auto append = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (a != b && b != c && c != a) {
            corners.insert(corners.end(), {a, b, c});
        }
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const Vec3 first = knot(ring, spoke);
            const Vec3 opposite = knot(ring + 1, spoke + 1);
            append(first, knot(ring, spoke + 1), opposite);
            append(first, opposite, knot(ring + 1, spoke));
        }
    }
}

}  // namespace

// A mirrored scale may give negative extents, hence the absolute value. Setting the margin to zero
// gives its width back to the core, so the outer size stays.
btBoxShape SharpBox(Vec3 halfExtents) {
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    box.setMargin(0.0f);
    return box;
}

Bounds Solid::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    geometry->getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

Solid Solid::MovedBy(Vec3 offset) const {
    return {geometry, btTransform(pose.getBasis(), pose.getOrigin() + ToBullet(offset))};
}

// Bounds that merely touch count as overlapping.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Once one part overlaps, the rest are still visited but no longer measured.
bool Overlap(const Solid& convex, const Solid& other) {
    bool found = false;
    ForEachConvexPart(other, convex.WorldBounds(), [&](const Solid& part) {
        found = found || GapBetween(convex, part).width <= 0.0f;
    });
    return found;
}

// The probe is a sphere without radius, so the gap is the plain distance. A point inside a convex
// solid comes back unchanged; a mesh has only its surface, so a point it encloses still moves to
// the nearest triangle.
Vec3 ClosestPoint(const Solid& solid, Vec3 point) {
    const btSphereShape dot(0.0f);
    const Solid probe = Solid{&dot}.MovedBy(point);
    Gap nearest{.width = std::numeric_limits<float>::infinity()};
    ForEachConvexPart(solid, solid.WorldBounds(), [&](const Solid& part) {
        if (const Gap gap = GapBetween(probe, part); gap.width < nearest.width) {
            nearest = gap;
        }
    });
    return nearest.width > 0.0f ? nearest.point : point;
}

// The search covers the mover's bounds at both ends of the stretch and so all between. Each hit
// shortens the sweep: after one at 3 metres of 10, the other parts are followed only that far.
// With clearUntil above zero, atStart plays no part.
std::optional<Impact> FirstImpact(const Sweep& sweep, const Solid& obstacle, float clearUntil) {
    Bounds reach = sweep.mover.MovedBy(sweep.direction * clearUntil).WorldBounds();
    reach.Encapsulate(sweep.mover.MovedBy(sweep.direction * sweep.length).WorldBounds());
    Sweep rest = sweep;
    std::optional<Impact> first;
    ForEachConvexPart(obstacle, reach, [&](const Solid& part) {
        if (const std::optional<Impact> impact = Advance(rest, part, clearUntil)) {
            first = impact;
            rest.length = impact->distance;
        }
    });
    return first;
}

void AppendTriangles(const Solid& solid, std::vector<Vec3>& corners) {
    ForEachConvexPart(solid, solid.WorldBounds(), [&](const Solid& part) {
        if (part.geometry->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) {
            AppendNet(part, corners);
            return;
        }
        for (const btVector3& corner :
             static_cast<const btTriangleShape&>(Convex(part)).m_vertices1) {
            corners.push_back(FromBullet(part.pose * corner));
        }
    });
}

}  // namespace engine::physics
