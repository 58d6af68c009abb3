/*
 * Walks a body along a path to its target. A routine replans at intervals and stores the corners
 * in _path, and each physics step moves the body toward the corner at _indexInPath. The running
 * routine is also the flag for following: stopping it halts the walk at once, though the path
 * stays stored.
 */
#include "combat/enemies/AIFollowPlayer.h"

#include "engine/time/Time.h"
#include "foundation/math/Vector3Extensions.h"
#include "foundation/scene/TransformExtensions.h"

namespace combat {

using engine::Vec3;

void AIFollowPlayer::Describe(engine::Type<AIFollowPlayer>& type) {
    type.Namespace("Orvandel.Misc.Enemies");
    type.Field("_agent", &AIFollowPlayer::_agent);
    type.Field("_body", &AIFollowPlayer::_body);
    type.Field("_target", &AIFollowPlayer::_target);
    type.Field("_team", &AIFollowPlayer::_team);
    type.Field("_movementSpeed", &AIFollowPlayer::_movementSpeed);
    type.Field("_lookingAt", &AIFollowPlayer::_lookingAt);
    type.Field("_searchDistance", &AIFollowPlayer::_searchDistance);
    type.Field("_recalulatePathTime", &AIFollowPlayer::_recalulatePathTime);
    type.Field("_nextPathToleraste", &AIFollowPlayer::_nextPathToleraste);
    type.Operation("StartFollowing", &AIFollowPlayer::StartFollowing);
    type.Operation("StopFollowing", &AIFollowPlayer::StopFollowing);
    type.Operation("SetSpeed", &AIFollowPlayer::SetSpeed);
}

void AIFollowPlayer::StartFollowing() {
    // OnCreate leaves the agent off, and Plan returns early without an active one, so it is
    // switched on first.
    if (_agent) {
        _agent->SetEnabled(true);
    }
    Plan();
    if (IsActiveAndEnabled()) {
        // Ends an earlier routine, so that repeated starts leave a single one replanning.
        StopFollowing();
        _recalculateRoutine = StartRoutine(Recalculate());
    }
}

void AIFollowPlayer::StopFollowing() {
    _recalculateRoutine.Stop();
}

void AIFollowPlayer::OnCreate() {
    if (_agent) {
        _agent->SetEnabled(false);
    }
}

void AIFollowPlayer::OnPhysicsStep() {
    if (const engine::Ref<Damageable> target = Target(); target && _lookingAt) {
        _lookingAt->SetTargetDirection(foundation::TransformExtensions::DirectionTo(
            GetTransform(), target->GetTransform().Position()));
    }
    // Past the last corner the index equals the corner count, and the body stands still until a
    // new plan resets it.
    if (IsFollowing() && _indexInPath < _path.corners.size()) {
        StepToward(_path.corners[_indexInPath]);
        Moved.Invoke(_movementSpeed);
    }
}

void AIFollowPlayer::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor(engine::kBlue.WithAlpha(0.25f));
    engine::Gizmos::DrawSphere(GetTransform().Position(), _searchDistance);
}

engine::Ref<Damageable> AIFollowPlayer::Target() const {
    return FindTarget(_target, _team, GetTransform().Position());
}

engine::Routine AIFollowPlayer::Recalculate() {
    while (true) {
        co_await engine::Seconds(_recalulatePathTime);
        Plan();
    }
}

void AIFollowPlayer::Plan() {
    const engine::Ref<Damageable> target = Target();
    if (!target || !_agent || !_agent->IsActiveAndEnabled()) {
        return;
    }
    const Vec3 destination = target->GetTransform().Position();
    // A target farther off leaves the path and the index untouched, so the old walk goes on.
    if (glm::distance(destination, GetTransform().Position()) <= _searchDistance) {
        // StepToward moves the body itself, so the agent is told where the body is before it plans
        // from there.
        _agent->SetNextPosition(_body->Position());
        _agent->PlanPath(destination, _path);
        _indexInPath = 0;
    }
}

void AIFollowPlayer::StepToward(Vec3 corner) {
    const Vec3 way = foundation::Vector3Extensions::TopDown(corner - _body->Position());
    const Vec3 step = engine::Normalized(way) * (_movementSpeed * engine::Time::Delta());
    _body->SetPosition(_body->Position() + step);
    // Measures what is left after this step. With 0.15 m to go, a speed of 3 and a step time of
    // 0.02 s, the step is 0.06 m; the 0.09 m left is under a tolerance of 0.1, so the next corner
    // is due.
    if (glm::length(way - step) < _nextPathToleraste) {
        ++_indexInPath;
    }
}

}  // namespace combat
