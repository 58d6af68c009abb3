#pragma once

#include "combat/damage/Damageable.h"
#include "combat/damage/IDamageDealer.h"
#include "engine/physics/ContactListener.h"

namespace combat {

/// While enabled, hits what collides with it or enters its trigger. The Damageable must be on the
/// very object that it meets: parents and children are not searched.
class DamageCollider : public engine::Component,
                       public IDamageDealer,
                       public engine::IContactListener {
public:
    static void Describe(engine::Type<DamageCollider>& type);

    Team SourceTeam() const final { return _sourceTeam; }
    int DamageCount() const final { return _damageCount; }
    float Force() const final { return _force; }

    void Init(int damage, DamageParameterList damageParameters);

    using IDamageDealer::DealDamage;
    /// Hands on its records with the push aimed from here at the target, and the part filled in.
    void DealDamage(engine::Ref<Damageable> target,
                    engine::Ref<engine::Transform> targetPart) final;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Touch(const engine::Object& other);
    DamageParameterList AimParameters(engine::Vec3 direction,
                                      engine::Ref<engine::Transform> targetPart) const;

    Team _sourceTeam = Team::Player;
    int _damageCount = 1;
    float _force = 1.0f;
    bool _destroyAfterCollide = false;
    DamageParameterList _additionalParameters;
};

/// Whenever an entity enters its trigger, hits all that are inside.
class GroupDamageCollider : public DamageCollider {
public:
    static void Describe(engine::Type<GroupDamageCollider>& type);

    void ThrowDamageForAll();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    Damageable::List _buffer;  ///< Who is inside.
};

}  // namespace combat
