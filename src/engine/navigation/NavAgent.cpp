/*
 * Passes questions on to Navigation, starting from the agent's own point.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/scene/Transform.h"

namespace engine {

Vec3 NavAgent::NextPosition() const {
    return _nextPosition.value_or(GetTransform().Position());
}

bool NavAgent::IsOnMesh() const {
    return IsEnabled() && Navigation::IsOnMesh(NextPosition());
}

bool NavAgent::PlanPath(Vec3 target, NavPath& path) const {
    // Cleared here too, so that a disabled agent leaves no corners of an earlier plan.
    path.corners.clear();
    return IsEnabled() && Navigation::PlanPath(NextPosition(), target, path);
}

void NavAgent::OnDisable() {
    _nextPosition.reset();
}

}  // namespace engine
