#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A way over the navigation mesh. Planning into the same path again reuses its memory.
struct NavPath {
    std::vector<Vec3> corners;  ///< From the start to the end, both included.
};

/// Questions to the navigation mesh, which the enabled NavSurfaces make up.
class Navigation {
public:
    /// The nearest point of the mesh, when there is one that near.
    static std::optional<Vec3> NearestPoint(
        Vec3 point, float maxDistance = std::numeric_limits<float>::infinity());

    /// Whether a character there is near enough to the mesh to plan from.
    static bool IsOnMesh(Vec3 point);

    /// Plans the way to `to`, or to as near it as one can get. False, with no corners, when `from`
    /// is not on the mesh.
    static bool PlanPath(Vec3 from, Vec3 to, NavPath& path);

private:
    struct Place;
    static std::optional<Place> NearestPlace(Vec3 point, float maxDistance);
};

}  // namespace engine
