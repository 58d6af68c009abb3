/*
 * Walks a body along the corners of a mesh plan: the agent plans and the movement controller
 * moves. SetDestination has the plan written into the path provider and puts the follower back to
 * index 0. UpdateRoute reads the corner at that index, steps toward it and advances the index once
 * near. StartMovement starts the routine that replans at intervals, and the same routine's running
 * is what counts as moving.
 */
#include "combat/navigation/NavmeshNavigationController.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace combat {

void NavmeshNavigationController::Describe(engine::Type<NavmeshNavigationController>& type) {
    type.Namespace("Orvandel.Modules.Motion.Runtime.Navigation.Navmesh");
    type.Extends<NavigationControllerBase>();
    type.Field("_follower", &NavmeshNavigationController::_follower);
    type.Field("_movementController", &NavmeshNavigationController::_movementController);
    type.Field("_agent", &NavmeshNavigationController::_agent);
    type.Field("_recalculatePathTime", &NavmeshNavigationController::_recalculatePathTime);
    type.Field("_nextPathTolerance", &NavmeshNavigationController::_nextPathTolerance);
    type.Operation("Init", &NavmeshNavigationController::Init);
    type.Operation("StartMovement", &NavmeshNavigationController::StartMovement);
    type.Operation("StopMovement", &NavmeshNavigationController::StopMovement);
    type.Operation("Recalculate", &NavmeshNavigationController::Recalculate);
}

bool NavmeshNavigationController::IsDestinationReached() const {
    return IsReachPoint(HandlePosition(), DestinationPoint);
}

void NavmeshNavigationController::UpdateRoute(float deltaTime) {
    if (!IsMoving()) {
        return;
    }
    if (!_pathProvider->IsValid()) {
        Recalculate();
    }
    const auto corner = _pathProvider->GetTargetPosition(_follower->CurrentPathIndex());
    if (!corner || !_pathProvider->IsValid()) {
        return;
    }
    // The controller gets a point one step ahead, not a velocity: at speed 4 and 0.02 s it lies
    // 0.08 from the handle.
    _movementController->InvokeUpdate(HandlePosition() + GetVelocityAtTarget(*corner) * deltaTime,
                                      deltaTime);
    // The tolerance has to catch a step that straddles the corner. A step of 0.3 can leave 0.15 on
    // either side, which 0.1 would miss.
    if (glm::distance(*corner, GetTransform().Position()) < _nextPathTolerance) {
        _follower->GoToNext();
    }
}

void NavmeshNavigationController::SetDestination(engine::Vec3 destination) {
    // The snapped point is what is kept, so later replans and the arrival test use it too.
    DestinationPoint = engine::Navigation::NearestPoint(destination).value_or(destination);
    _hasDestination = true;
    _agent->SetNextPosition(HandlePosition());
    _agent->PlanPath(DestinationPoint, _pathProvider->Path);
    // The new plan starts at the body, so an index into the old corners no longer fits.
    _follower->SetCurrentPathIndex(0);
}

void NavmeshNavigationController::SetPosition(engine::Vec3 position) {
    _movementController->Handle()->SetPosition(position);
}

void NavmeshNavigationController::StartMovement() {
    if (IsMoving()) {
        return;
    }
    // Must come before Recalculate, which plans only if the agent is on the mesh. The routine
    // waits a full interval first, so the first plan is up to this call.
    _agent->SetEnabled(true);
    Recalculate();
    _recalculateRoutine = StartRoutine(RecalculateAtIntervals());
}

void NavmeshNavigationController::OnCreate() {
    // Only here may the agent be absent; planning uses it unchecked.
    if (_agent) {
        _agent->SetEnabled(false);
    }
}

engine::Vec3 NavmeshNavigationController::GetVelocityAtTarget(engine::Vec3 target) const {
    // Normalizing after the projection keeps full speed whatever part of the offset the projection
    // drops.
    const engine::Vec3 offset =
        _movementController->VectorToMovementAxis(target - GetTransform().Position());
    return engine::Normalized(offset) * _movementController->Parameters().MovementSpeed;
}

bool NavmeshNavigationController::IsReachPoint(engine::Vec3 from, engine::Vec3 to) const {
    const float distance = glm::length(_movementController->VectorToMovementAxis(to - from));
    // With a tolerance of 0.1, a speed of 5 and a frame of 0.02 s, anything nearer than 0.2 counts
    // as reached.
    const float step = glm::length(GetVelocityAtTarget(to)) * engine::Time::Delta();
    return distance < _nextPathTolerance + step;
}

void NavmeshNavigationController::Recalculate() {
    // A destination that was set before the agent was enabled has no plan yet.
    const bool hasArrived = !_pathProvider->FullPath().empty() &&
                            _pathProvider->IsCompleted(_follower->CurrentPathIndex());
    // Past the last corner a replan would put the index back to 0 and set off again.
    if (!_hasDestination || hasArrived) {
        return;
    }
    _agent->SetNextPosition(HandlePosition());
    // Off the mesh the old plan stays in use, and the routine tries again after its next wait.
    if (_agent->IsOnMesh()) {
        SetDestination(DestinationPoint);
    }
}

engine::Routine NavmeshNavigationController::RecalculateAtIntervals() {
    while (true) {
        // The interval is read on each pass, so a change takes effect from the next wait.
        co_await engine::Seconds(_recalculatePathTime);
        Recalculate();
    }
}

}  // namespace combat
