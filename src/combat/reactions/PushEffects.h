#pragma once

#include "combat/damage/DamageEffect.h"
#include "combat/damage/DamageParameters.h"
#include "engine/physics/RigidBody.h"

namespace combat {

/// Slides the body on its object along the ground with a hit's RepulsionParameter.
///
/// It writes the body's whole velocity in every physics step, so between pushes the body is held
/// still, and does not fall either.
class RepulsionDamageableEffect : public DamageEffect {
public:
    static void Describe(engine::Type<RepulsionDamageableEffect>& type);

    void OnDamageTook(int count, Team team, int health,
                      const DamageParameterList& damageParameters) override;
    /// In m/s; the vertical part is dropped.
    void AddPunchForce(engine::Vec3 power);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    engine::Vec3 _currentPunchForce;
    engine::Ref<engine::RigidBody> _rb;
};

/// Pushes a body for one physics step with a hit's RepulsionParameter.
class PushRigidbodyDamageEffect : public DamageEffect {
public:
    static void Describe(engine::Type<PushRigidbodyDamageEffect>& type);

    void OnDamageTook(int count, Team team, int health,
                      const DamageParameterList& damageParameters) override;
    void TryApplyPushEffect(const RepulsionParameter& /*parameter*/) {}

    engine::Vec3 RagdollPower;  ///< The last push, in newtons.

private:
    engine::Ref<engine::RigidBody> _rigidbody;
};

}  // namespace combat
