/*
 * Places a handle by a value in 0..1: on a line, at a point of a path, or by a turn.
 * Motion::TakeUp runs OnInit before the first Update, and that is where the start pose or the
 * path's points are taken up.
 */
#include "kit/obstacles/MotionTypes.h"

namespace kit {

void LerpMovement::Describe(engine::Type<LerpMovement>& type) {
    type.Namespace("Durrow.Entities.Tweener.Motion.Movement");
    type.Field("_min", &LerpMovement::_min);
    type.Field("_max", &LerpMovement::_max);
}

void LerpMovement::Update(float normalValue) {
    // With equal ends there is no position, and the handle stays where it is.
    if (const std::optional<engine::Vec3> position = PositionAt(normalValue)) {
        Handle().SetPosition(*position);
    }
}

void LerpMovement::DrawGizmos(const combat::MotionHandleBase& handle) const {
    DrawRange(handle.GetTransform().Position());
}

void PathMovement::Describe(engine::Type<PathMovement>& type) {
    type.Namespace("Durrow.Entities.Tweener.Motion.Movement");
    type.Field("_pathProvider", &PathMovement::_pathProvider);
}

void PathMovement::Update(float normalValue) {
    const std::vector<engine::Vec3>& positions = _pathProvider->Positions;
    if (positions.empty()) {
        return;
    }
    const auto count = static_cast<int>(positions.size());
    // With 4 points, 0.5 gives index 2, while 1 gives 4, which the clamp brings back to 3.
    const int nearest = engine::RoundToInt(static_cast<float>(count) * normalValue);
    Handle().SetPosition(positions[static_cast<std::size_t>(engine::Clamp(nearest, 0, count - 1))]);
}

void SimpleRotation::Describe(engine::Type<SimpleRotation>& type) {
    type.Namespace("Main.Entity.Motion.Rotation");
    type.Field("_axis", &SimpleRotation::_axis);
}

void SimpleRotation::OnInit(const IMovable& target) {
    // Otherwise the turn is not based on the handle's own rotation.
    if (target.StartMoveFromThisPosition()) {
        StartAt(Handle().Rotation());
    }
}

}  // namespace kit
