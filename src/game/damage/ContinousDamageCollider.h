#pragma once

#include <utility>

#include "combat/damage/Damageable.h"
#include "combat/damage/Elements.h"
#include "combat/damage/IDamageDealer.h"
#include "engine/physics/ContactListener.h"
#include "engine/time/Routine.h"

namespace game {

/// While enabled, deals an element's damage ten times over to whatever enters its trigger, for as
/// long as that stays inside. The Damageable must be on the very object that it meets.
class ContinousDamageCollider : public engine::Component,
                                public combat::IDamageDealer,
                                public engine::IContactListener {
public:
    static void Describe(engine::Type<ContinousDamageCollider>& type);

    combat::Team SourceTeam() const override { return _sourceTeam; }
    int DamageCount() const override { return _damageCount; }
    float Force() const override { return _force; }

    void SetParameters(combat::DamageParameterList parameters) {
        _additionalParameters = std::move(parameters);
    }
    /// Lasts only until the next hit, which reads the element's damage anew.
    void Init(int damage) { _damageCount = damage; }

    using IDamageDealer::DealDamage;
    /// Only to what is inside. The part is ignored.
    void DealDamage(engine::Ref<combat::Damageable> target,
                    engine::Ref<engine::Transform> targetPart) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Routine DealRepeatedly(engine::Ref<combat::Damageable> target);

    combat::Team _sourceTeam = combat::Team::Player;
    int _damageCount = 1;
    float _timeBetween = 0.0f;  ///< Seconds of game time.
    float _force = 1.0f;
    combat::ContinuousDamageType _gloveType = combat::ContinuousDamageType::Earth;
    combat::DamageParameterList _additionalParameters;

    combat::Damageable::List _contactList;  ///< Who is inside, once for each entry.
};

}  // namespace game
