/*
 * Registers the three kinds of handle under one namespace and fetches the physics components that
 * two of them move.
 */
#include "combat/motion/MotionHandles.h"

namespace combat {
namespace {

constexpr std::string_view kNamespace = "Navigation.Runtime.Agents";

}  // namespace

void TransformHandle::Describe(engine::Type<TransformHandle>& type) {
    type.Namespace(kNamespace);
    type.Extends<MotionHandleBase>();
}

void RigidbodyHandle::Describe(engine::Type<RigidbodyHandle>& type) {
    type.Namespace(kNamespace);
    type.Extends<MotionHandleBase>();
    type.Operation("MoveByVelocity", &RigidbodyHandle::MoveByVelocity);
}

void RigidbodyHandle::OnCreate() {
    // Position and rotation calls use Body unchecked, so the object needs a RigidBody, and the
    // handle works only after creation.
    Body = GetComponent<engine::RigidBody>();
}

void CharacterControllerHandle::Describe(engine::Type<CharacterControllerHandle>& type) {
    type.Namespace(kNamespace);
    type.Extends<MotionHandleBase>();
    type.Operation("Move", &CharacterControllerHandle::Move);
}

void CharacterControllerHandle::OnCreate() {
    // Only the controller is kept; its body is asked for anew on each call.
    _controller = GetComponent<engine::CharacterController>();
}

}  // namespace combat
