/*
 * Turns a path's transforms into the world positions that a motion steps through, either as they
 * are or as a rounded, closed curve. Prepare takes a snapshot: transforms that move later change
 * nothing until it is called again.
 */
#include "kit/obstacles/PathProviders.h"

#include "combat/paths/CurveUtility.h"

namespace kit {

using engine::Vec3;

void PathProvider::Describe(engine::Type<PathProvider>& type) {
    type.Namespace("Durrow.Entities.Tweener.Motion.PathProviders");
    type.Field("Path", &PathProvider::Path);
    type.Operation("Prepare", &PathProvider::Prepare);
}

void PathProvider::Prepare() {
    Positions.clear();
    for (const engine::Ref<engine::Transform>& point : Path) {
        Positions.push_back(point->Position());
    }
}

void CurvePathProvider::Describe(engine::Type<CurvePathProvider>& type) {
    type.Namespace("Durrow.Entities.Motion.PathProviders");
    type.Extends<PathProvider>();
    type.Field("_smoothing", &CurvePathProvider::_smoothing);
    type.Field("_segmentSize", &CurvePathProvider::_segmentSize);
}

void CurvePathProvider::Prepare() {
    Positions = combat::CurveUtility::MakeSmoothCurve(PreparePoints(), _smoothing);
}

void CurvePathProvider::OnLoaded() {
    // PreparePoints divides by this, so a bad value is refused on loading.
    if (_segmentSize <= 0.0f) {
        throw engine::DataError("_segmentSize must be above 0");
    }
}

std::vector<Vec3> CurvePathProvider::PreparePoints() const {
    std::vector<Vec3> points;
    for (std::size_t corner = 0; corner < Path.size(); ++corner) {
        const Vec3 from = Path[corner]->Position();
        // The remainder closes the outline: with 3 corners, the last side runs from corner 2 to
        // corner 0.
        const Vec3 to = Path[(corner + 1) % Path.size()]->Position();
        // A side of 1 m with segments of 0.3 m gives 3 steps, at shares 0, 1/3 and 2/3. Its far
        // corner is left for the next side to add.
        const int steps = engine::FloorToInt(glm::distance(from, to) / _segmentSize);
        for (int step = 0; step < steps; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(steps);
            points.push_back(engine::Lerp(from, to, share));
        }
    }
    return points;
}

}  // namespace kit
