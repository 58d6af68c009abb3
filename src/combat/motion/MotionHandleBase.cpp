/*
 * Supplies the calls that go straight to the transform for every kind of handle.
 */
#include "combat/motion/MotionHandleBase.h"

namespace combat {

void MotionHandleBase::Describe(engine::Type<MotionHandleBase>& type) {
    type.Namespace("Motion.Runtime.Agents.Base");
    // Named through the interface, where SetPosition has no overloads; the call still reaches the
    // handle's own override.
    type.Operation("SetPosition", &IPositionProvider::SetPosition);
    type.Operation("SetLocalPosition", &MotionHandleBase::SetLocalPosition);
    type.Operation("SetRotation", &MotionHandleBase::SetRotation);
}

void MotionHandleBase::SetLocalPosition(engine::Vec3 position) {
    GetTransform().SetLocalPosition(position);
}

void MotionHandleBase::SetPosition(engine::Vec3 position, float rotationX, float rotationY) {
    // Sets the pose without going through the virtual setters, with no roll.
    GetTransform().SetPose(position, engine::Euler(rotationX, rotationY, 0.0f));
}

}  // namespace combat
