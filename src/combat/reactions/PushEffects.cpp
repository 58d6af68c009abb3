/*
 * Turns a hit's direction times power into motion of a rigid body, in two ways. The repulsion
 * effect sums pushes in _currentPunchForce, which each physics step shrinks and writes as the
 * body's velocity. The other effect hands each push to its body once, as a force, and keeps the
 * latest in RagdollPower.
 */
#include "combat/reactions/PushEffects.h"

#include "engine/time/Time.h"
#include "foundation/math/Vector3Extensions.h"

namespace combat {

void RepulsionDamageableEffect::Describe(engine::Type<RepulsionDamageableEffect>& type) {
    type.Namespace("Core.Damageables.Effects");
    type.Operation("AddPunchForce", &RepulsionDamageableEffect::AddPunchForce);
}

void RepulsionDamageableEffect::OnDamageTook(int /*count*/, Team /*team*/, int /*health*/,
                                             const DamageParameterList& damageParameters) {
    if (const auto* push = FindParameter<RepulsionParameter>(damageParameters)) {
        AddPunchForce(push->Direction * push->Power);
    }
}

void RepulsionDamageableEffect::AddPunchForce(engine::Vec3 power) {
    // Pushes add up with what is left of earlier ones, so two of 3 m/s in the same direction give
    // 6.
    _currentPunchForce += foundation::Vector3Extensions::TopDown(power);
}

void RepulsionDamageableEffect::OnCreate() {
    _rb = GetComponent<engine::RigidBody>();
}

void RepulsionDamageableEffect::OnPhysicsStep() {
    if (_rb) {
        // With a delta of 0.02 s this keeps 98% of the push: 10 m/s becomes 9.8 in the first step
        // and about 3.6 after 50.
        _currentPunchForce *= 1.0f - engine::Time::Delta();
        _rb->SetVelocity(_currentPunchForce);
    }
}

void PushRigidbodyDamageEffect::Describe(engine::Type<PushRigidbodyDamageEffect>& type) {
    type.Namespace("Core.Damageables.Effects");
    type.Field("_rigidbody", &PushRigidbodyDamageEffect::_rigidbody);
}

void PushRigidbodyDamageEffect::OnDamageTook(int /*count*/, Team /*team*/, int /*health*/,
                                             const DamageParameterList& damageParameters) {
    if (const auto* push = FindParameter<RepulsionParameter>(damageParameters)) {
        RagdollPower = push->Direction * push->Power;
        _rigidbody->AddForce(RagdollPower);
    }
}

}  // namespace combat
