/*
 * Keeps a place on a path as a provider and an index. Points are asked of the provider when
 * needed, not copied, so the index has to suit the path it holds now.
 */
#include "combat/paths/PathFollower.h"

#include <stdexcept>

namespace combat {

void PathFollower::Describe(engine::Type<PathFollower>& type) {
    type.Namespace("Motion.Runtime.Navigation.Interfaces");
    type.Field("_pathProvider", &PathFollower::_pathProvider);
    type.Field("CurrentPathIndex", &PathFollower::_currentPathIndex);
    type.Operation("GoToNext", &PathFollower::GoToNext);
    type.Operation("Clear", &PathFollower::Clear);
    type.Operation("StartRoute", &PathFollower::StartRoute);
    type.Operation("StopRoute", &PathFollower::StopRoute);
}

bool PathFollower::IsPathCompleted() const {
    const engine::Ref<IPathProvider> provider = Provider();
    // False without a provider too, so false alone does not mean there is a point to go to.
    return provider && provider->IsCompleted(_currentPathIndex);
}

std::vector<engine::Vec3> PathFollower::GetNextTargets() const {
    throw std::logic_error("PathFollower.GetNextTargets is not implemented");
}

void PathFollower::ChangeProvider(engine::Ref<IPathProvider> provider, int pointIndex) {
    // Giving the same provider again changes nothing, and pointIndex is then ignored.
    if (provider.Get() == Provider().Get()) {
        return;
    }
    _pathProvider.SetValue(provider.Get());
    // StopRoute is virtual, so a subclass ends its walk here. The index is set afterwards and
    // stands whatever that call does to it.
    if (!provider) {
        StopRoute();
    }
    _currentPathIndex = pointIndex;
}

void PathFollower::OnDrawGizmos() {
    if (!Provider()) {
        return;
    }
    if (const auto target = Provider()->GetTargetPosition(_currentPathIndex)) {
        engine::Gizmos::SetColor(engine::kRed);
        engine::Gizmos::DrawSphere(*target, 0.1f);
    }
}

}  // namespace combat
