/*
 * Polls instead of waiting for an event: while the follower found at creation has a provider, a
 * frame ends at the first check, so paths are only compared once it has none.
 */
#include "combat/paths/PathSearcher.h"

#include "combat/paths/MonoPathProvider.h"
#include "foundation/scene/TransformExtensions.h"

namespace combat {

void PathSearcher::Describe(engine::Type<PathSearcher>& type) {
    type.Namespace("Motion.Runtime");
    type.Operation("Deattach", &PathSearcher::Deattach);
}

void PathSearcher::Deattach() {
    _mover->ChangeProvider(nullptr, 0);
    // Without this, the next frame would see the missing provider and attach the follower again.
    SetEnabled(false);
}

void PathSearcher::OnCreate() {
    _mover = GetComponent<IPathFollower>();
}

void PathSearcher::OnFrame() {
    if (_mover->Provider()) {
        return;
    }
    const engine::Vec3 position = GetTransform().Position();
    // With no path found, nothing changes and the next frame tries again.
    if (const engine::Ref<MonoPathProvider> path = foundation::TransformExtensions::FindClosed(
            PathProviderLocator::Providers(), position)) {
        _mover->ChangeProvider(path, path->GetNearestPoint(position));
    }
}

}  // namespace combat
