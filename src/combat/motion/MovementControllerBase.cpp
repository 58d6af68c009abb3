/*
 * Holds what movement controllers share: the handle, the parameters and the order of events on
 * enabling and disabling. A derived class supplies InvokeUpdate, which moves the handle and then
 * calls OnPositionChanged.
 */
#include "combat/motion/MovementControllerBase.h"

namespace combat {

void MovementControllerBase::Describe(engine::Type<MovementControllerBase>& type) {
    type.Namespace("Motion.Runtime.Movement");
    type.Field("_handle", &MovementControllerBase::_handle);
    type.Field("IsLookingAtPath", &MovementControllerBase::IsLookingAtPath);
    type.Field("LookingAtFunction", &MovementControllerBase::LookingAtFunction);
    type.Field("_parameters", &MovementControllerBase::_parameters);
    type.Operation("StartMovement", &MovementControllerBase::StartMovement);
    type.Operation("StopMovement", &MovementControllerBase::StopMovement);
}

void MovementControllerBase::Setup(engine::Ref<MotionHandleBase> handle,
                                   engine::Ref<LookingAt> lookingAt) {
    // Replaces both references, so an unset lookingAt clears the earlier one.
    _handle = handle;
    LookingAtFunction = lookingAt;
}

engine::Vec3 MovementControllerBase::VectorToMovementAxis(engine::Vec3 vector) const {
    return AxisExtensions::ToMovementAxis(vector, _parameters.FollowAxis());
}

void MovementControllerBase::OnPositionChanged(engine::Vec3 /*newPosition*/) {
    // Sends the configured speed, not the distance covered, so a step cut short at the destination
    // reports the same value.
    Moved.Invoke(_parameters.MovementSpeed);
}

void MovementControllerBase::OnEnable() {
    // Movement has started by the time the hook runs. This method is final, so derived classes add
    // their own work in the hook.
    StartMovement();
    OnEnableOverride();
}

void MovementControllerBase::OnDisable() {
    StopMovement();
    OnDisableOverride();
}

}  // namespace combat
