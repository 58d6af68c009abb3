/*
 * Gives a body's velocities and its steps one interface, and implements it over an engine rigid
 * body. The base fetches `rb` on creation and sends the engine's steps to PhysicStepInternal. The
 * wrapper forwards each velocity call to `rb`, once HasBodyFor has found it present.
 */
#include "kit/trajectory/PhysicBodies.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace kit {

using engine::Vec3;

void PhysicBodyBase::Describe(engine::Type<PhysicBodyBase>& type) {
    type.Namespace("Misc.Trajectory.Physic");
    type.Operation("SetVelocity", &PhysicBodyBase::SetVelocity);
    type.Operation("SetAngularVelocity", &PhysicBodyBase::SetAngularVelocity);
    type.Operation("OnEnterToWater", &PhysicBodyBase::OnEnterToWater);
    type.Operation("PhysicStep", &PhysicBodyBase::PhysicStep);
}

void PhysicBodyBase::OnCreate() {
    // Comes before OnAwake, so that an override there can already use `rb`. It stays null when the
    // object has no rigid body.
    rb = GetComponent<engine::RigidBody>();
    OnAwake();
}

// Ends in the same PhysicStepInternal as PhysicStep, so a body that is also stepped by hand
// advances by both.
void PhysicBodyBase::OnPhysicsStep() {
    PhysicStepInternal(engine::Time::FixedStep());
}

void RigidbodyPhysicBodyWrapper::Describe(engine::Type<RigidbodyPhysicBodyWrapper>& type) {
    type.Namespace("Misc.Trajectory.Physic");
    type.Extends<PhysicBodyBase>();
}

Vec3 RigidbodyPhysicBodyWrapper::Velocity() const {
    return HasBodyFor("velocity get") ? rb->Velocity() : engine::kZero;
}

void RigidbodyPhysicBodyWrapper::SetVelocity(Vec3 velocity) {
    if (HasBodyFor("velocity set")) {
        rb->SetVelocity(velocity);
    }
}

Vec3 RigidbodyPhysicBodyWrapper::AngularVelocity() const {
    return HasBodyFor("angular velocity get") ? rb->AngularVelocity() : engine::kZero;
}

void RigidbodyPhysicBodyWrapper::SetAngularVelocity(Vec3 velocity) {
    if (HasBodyFor("angular velocity set")) {
        rb->SetAngularVelocity(velocity);
    }
}

// Guards each access to `rb`. On false a getter answers zero and a setter does nothing, and
// `access` is logged at each such call.
bool RigidbodyPhysicBodyWrapper::HasBodyFor(std::string_view access) const {
    if (!rb) {
        engine::Log::Info("{}", access);
    }
    return static_cast<bool>(rb);
}

}  // namespace kit
