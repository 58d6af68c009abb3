#include "combat/paths/MoveToPath.h"

namespace combat {

void MoveToPath::Callbacks::Describe(engine::Type<Callbacks>& type) {
    type.Field("Completed", &Callbacks::Completed);
}

void MoveToPath::Describe(engine::Type<MoveToPath>& type) {
    type.Namespace("Motion.Runtime");
    type.Extends<PathFollower>();
    type.Field("_loop", &MoveToPath::_loop);
    type.Field("Events", &MoveToPath::Events);
}

void MoveToPath::ChangeProvider(engine::Ref<IPathProvider> provider, int pointIndex) {
    PathFollower::ChangeProvider(provider, pointIndex);
    StartRoute();
}

void MoveToPath::StartRoute() {
    if (_movementRoutine.IsRunning() || !Provider() || IsPathCompleted()) {
        return;
    }
    SetEnabled(true);
    _navigationController->SetEnabled(true);
    // A walk that ends in its first pass may have had a listener start the next one by now.
    if (const engine::RoutineHandle walk = StartRoutine(Walk()); walk.IsRunning()) {
        _movementRoutine = walk;
    }
}

void MoveToPath::StopRoute() {
    SetEnabled(false);
    _navigationController->SetEnabled(false);
    std::exchange(_movementRoutine, {}).Stop();
}

void MoveToPath::OnCreate() {
    _navigationController = GetComponent<ManualNavigationController>();
}

engine::Routine MoveToPath::Walk() {
    while (Provider()) {
        if (!Advance()) {
            StopRoute();
            PathCompleted.Invoke();
            Events.Completed.Invoke();
            co_return;
        }
        if (const auto target = Provider()->GetTargetPosition(CurrentPathIndex())) {
            _navigationController->SetDestination(*target);
        }
        co_await engine::NextPhysicsStep();
    }
    // The path has gone with its level; left enabled, the controller would walk on to its last
    // point.
    StopRoute();
}

bool MoveToPath::Advance() {
    if (!_navigationController->IsDestinationReached()) {
        return true;
    }
    GoToNext();
    if (!IsPathCompleted()) {
        return true;
    }
    if (_loop) {
        Clear();
        _navigationController->SetPosition(Provider()->StartPosition());
    }
    return _loop;
}

}  // namespace combat
