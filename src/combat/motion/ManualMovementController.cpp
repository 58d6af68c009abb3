#include "combat/motion/ManualMovementController.h"

namespace combat {

void ManualMovementController::Describe(engine::Type<ManualMovementController>& type) {
    type.Namespace("Motion.Runtime.Movement");
    type.Extends<MovementControllerBase>();
}

void ManualMovementController::InvokeUpdate(engine::Vec3 destinationPoint, float deltaTime) {
    const engine::Vec3 next =
        engine::MoveTowards(Handle()->Position(), VectorToMovementAxis(destinationPoint),
                            Parameters().MovementSpeed * deltaTime);
    InternalMoveToPosition(next);
    if (IsLookingAtPath && LookingAtFunction) {
        // Zero for a handle that moves at once: only a body, which lags a step, turns to its path.
        LookingAtFunction->SetTargetDirection(engine::Normalized(next - Handle()->Position()));
    }
    OnPositionChanged(next);
}

}  // namespace combat
