/*
 * Passes each setting on to all listed bodies or colliders, so an empty list makes a call do
 * nothing. The lists are filled on reset and can be changed from outside, and later calls use
 * whatever they hold then. Enable and Disable combine three of the setters through SetLoose, and
 * start and destruction enter and remove the entity in the locator.
 */
#include "combat/physics/EntityPhysics.h"

#include "combat/physics/PhysicsEntityLocator.h"

namespace combat {

void EntityPhysics::Describe(engine::Type<EntityPhysics>& type) {
    type.Namespace("Orvandel.Misc.Physic");
    type.Field("Bodies", &EntityPhysics::Bodies);
    type.Field("Colliders", &EntityPhysics::Colliders);
    type.Operation("SetKinematic", &EntityPhysics::SetKinematic);
    type.Operation("SetGravity", &EntityPhysics::SetGravity);
    type.Operation("SetActiveColliders", &EntityPhysics::SetActiveColliders);
    type.Operation("SetVelocity", &EntityPhysics::SetVelocity);
    type.Operation("SetConstraints", &EntityPhysics::SetConstraints);
    type.Operation("FreezePosition", &EntityPhysics::FreezePosition);
    type.Operation("FreezeRotation", &EntityPhysics::FreezeRotation);
    type.Operation("UnfreezeAll", &EntityPhysics::UnfreezeAll);
    type.Operation("Enable", &EntityPhysics::Enable);
    type.Operation("Disable", &EntityPhysics::Disable);
}

void EntityPhysics::SetKinematic(bool active) {
    for (const auto& body : Bodies) {
        body->SetKinematic(active);
    }
}

void EntityPhysics::SetGravity(bool active) {
    for (const auto& body : Bodies) {
        body->SetUseGravity(active);
    }
}

void EntityPhysics::SetActiveColliders(bool active) {
    for (const auto& collider : Colliders) {
        collider->SetEnabled(active);
    }
}

void EntityPhysics::SetVelocity(engine::Vec3 velocity) {
    for (const auto& body : Bodies) {
        body->SetVelocity(velocity);
    }
}

void EntityPhysics::AddForce(engine::Vec3 force, engine::ForceMode mode) {
    for (const auto& body : Bodies) {
        body->AddForce(force, mode);
    }
}

void EntityPhysics::SetConstraints(engine::BodyConstraints constraints) {
    for (const auto& body : Bodies) {
        body->SetConstraints(constraints);
    }
}

void EntityPhysics::FreezePosition() {
    // Passes this one value without merging in earlier constraints, so FreezePosition and
    // FreezeRotation do not add up; for both, give SetConstraints a combined value.
    SetConstraints(engine::BodyConstraints::FreezePosition);
}

void EntityPhysics::FreezeRotation() {
    SetConstraints(engine::BodyConstraints::FreezeRotation);
}

void EntityPhysics::UnfreezeAll() {
    SetConstraints(engine::BodyConstraints::None);
}

void EntityPhysics::Enable() {
    SetLoose(true);
}

void EntityPhysics::Disable() {
    SetLoose(false);
}

void EntityPhysics::OnReset() {
    // Replaces both lists, so entries picked by hand are lost.
    Bodies = GetComponentsInChildren<engine::RigidBody>();
    Colliders = GetComponentsInChildren<engine::Collider>();
}

void EntityPhysics::OnStart() {
    PhysicsEntityLocator::Instance()->Register(this);
}

void EntityPhysics::OnDestroy() {
    // The locator may already be gone when a scene is torn down, so here, unlike in OnStart, it is
    // checked first.
    if (const auto locator = PhysicsEntityLocator::Instance()) {
        locator->Unregister(this);
    }
}

// True means not kinematic, gravity on and colliders off; false is the exact reverse. Ragdoll
// switches colliders the other way round, on while its bodies fall, so its SetIsActive cannot be
// swapped for Enable or Disable.
void EntityPhysics::SetLoose(bool loose) {
    SetKinematic(!loose);
    SetGravity(loose);
    SetActiveColliders(!loose);
}

}  // namespace combat
