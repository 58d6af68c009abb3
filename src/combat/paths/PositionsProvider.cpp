/*
 * Serves a hand-typed point list as a path, in two readings: targets are shifted by the first
 * entry, while the nearest point and the normal use the entries unshifted. Reads of single entries
 * go through one checked accessor, so an empty list throws when its start is asked for.
 */
#include "combat/paths/PositionsProvider.h"

#include "combat/paths/CurveUtility.h"

namespace combat {

using engine::Vec3;

void PositionsProvider::Describe(engine::Type<PositionsProvider>& type) {
    type.Namespace("Wendle");
    type.Extends<MonoPathProvider>();
    type.Field("_targetPositions", &PositionsProvider::_targetPositions);
}

std::optional<Vec3> PositionsProvider::GetTargetPosition(int index) const {
    if (IsCompleted(index)) {
        return std::nullopt;
    }
    // Entries (1,0,0) and (3,0,0) give targets (2,0,0) and (4,0,0). A negative index passes the
    // check above and throws in Entry.
    return Entry(index) + StartPosition();
}

bool PositionsProvider::IsCompleted(int currentIndex) const {
    return currentIndex >= std::ssize(_targetPositions);
}

int PositionsProvider::GetNearestPoint(Vec3 position) const {
    return CurveUtility::NearestIndex(_targetPositions, position);
}

Vec3 PositionsProvider::GetNormal(int pathIndex) const {
    // Index 0 has no entry before it, so it borrows the leg from 0 to 1; a list of one entry
    // therefore throws.
    const int to = pathIndex == 0 ? 1 : pathIndex;
    return engine::Normalized(Entry(to) - Entry(to - 1));
}

void PositionsProvider::OnDrawGizmosSelected() {
    std::vector<Vec3> points;
    for (int index = 0; !IsCompleted(index); ++index) {
        // The first point is drawn at the start itself, not at target 0, which lies at twice that.
        points.push_back(index == 0 ? StartPosition() : *GetTargetPosition(index));
        engine::Gizmos::DrawSphere(points.back(), 0.2f);
    }
    CurveUtility::DrawGizmoLine(points);
}

Vec3 PositionsProvider::Entry(int index) const {
    return _targetPositions.at(static_cast<std::size_t>(index));
}

}  // namespace combat
