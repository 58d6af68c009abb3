/*
 * Serves the corners of a plan by index. The plan is public and filled from outside, so the
 * queries answer from whatever it holds at that moment.
 */
#include "combat/navigation/NavMeshPathProvider.h"

#include <stdexcept>

#include "engine/scene/Transform.h"

namespace combat {

void NavMeshPathProvider::Describe(engine::Type<NavMeshPathProvider>& type) {
    type.Namespace("Orvandel.Modules.Motion.Runtime.Navigation.Navmesh");
    type.Extends<MonoPathProvider>();
}

std::optional<engine::Vec3> NavMeshPathProvider::GetTargetPosition(int index) const {
    // Guards the upper end only. A negative index passes, becomes a huge size_t and makes at()
    // throw.
    if (IsCompleted(index)) {
        return std::nullopt;
    }
    return Path.corners.at(static_cast<std::size_t>(index));
}

int NavMeshPathProvider::GetNearestPoint(engine::Vec3 /*position*/) const {
    throw std::logic_error("NavMeshPathProvider.GetNearestPoint is not implemented");
}

bool NavMeshPathProvider::IsCompleted(int currentIndex) const {
    // With no corners, index 0 already counts as completed, since 0 >= 0.
    return currentIndex >= std::ssize(Path.corners);
}

void NavMeshPathProvider::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor(engine::kRed);
    engine::Vec3 from = GetTransform().Position();
    for (const engine::Vec3& corner : Path.corners) {
        engine::Gizmos::DrawLine(from, corner);
        from = corner;
    }
}

}  // namespace combat
