#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavSurface.h"
#include "engine/navigation/internal/TiledMesh.h"

namespace engine {

namespace {
/// In metres. A character is often a little off the mesh: pressed to a wall, or just thrown.
constexpr float kOnMeshDistance = 2.0f;
}  // namespace

struct Navigation::Place {
    navigation::TiledMesh* mesh = nullptr;
    navigation::Spot spot;
};

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const std::optional<Place> place = NearestPlace(point, maxDistance);
    return place ? std::optional(place->spot.point) : std::nullopt;
}

bool Navigation::IsOnMesh(Vec3 point) {
    return NearestPlace(point, kOnMeshDistance).has_value();
}

bool Navigation::PlanPath(Vec3 from, Vec3 to, NavPath& path) {
    path.corners.clear();
    if (const std::optional<Place> start = NearestPlace(from, kOnMeshDistance)) {
        start->mesh->Plan(start->spot, to, path);
    }
    return !path.corners.empty();
}

std::optional<Navigation::Place> Navigation::NearestPlace(Vec3 point, float maxDistance) {
    std::optional<Place> nearest;
    // A tie goes to the newest surface: the old level stays to the end of the frame that replaces
    // it.
    for (const Ref<NavSurface>& surface : NavSurface::All()) {
        navigation::TiledMesh& mesh = surface->GetMesh();
        if (const std::optional<navigation::Spot> spot = mesh.Nearest(point, maxDistance)) {
            nearest = {&mesh, *spot};
            maxDistance = glm::distance(point, spot->point) + navigation::kCellHeight;
        }
    }
    return nearest;
}

}  // namespace engine
