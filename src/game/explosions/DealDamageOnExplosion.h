#pragma once

#include "combat/damage/DamageParameters.h"
#include "combat/damage/IDamageDealer.h"
#include "engine/core/Curve.h"
#include "game/explosions/ExplosionComponent.h"

namespace game {

/// Deals a spell's damage, with its glove's records, to all but the player's team.
class DealDamageOnExplosion : public ExplosionAction, public combat::IDamageDealer {
public:
    static void Describe(engine::Type<DealDamageOnExplosion>& type);

    combat::Team SourceTeam() const override { return _sourceTeam; }
    void SetSourceTeam(combat::Team team) { _sourceTeam = team; }
    float Force() const override { return _force; }
    void SetForce(float force) { _force = force; }
    /// The curve at the last victim's distance, times the power. The explosion does not use it.
    int DamageCount() const override;

    void SetParameters(const combat::DamageParameterList& parameters, float power,
                       combat::HandType hand);

    void OnExplosion(engine::Transform& source, engine::Transform& target,
                     engine::Ref<engine::Transform> targetPart) override;
    using IDamageDealer::DealDamage;
    /// From where it last exploded; before that, from its own object.
    void DealDamage(engine::Ref<combat::Damageable> target,
                    engine::Ref<engine::Transform> targetPart) override;

private:
    struct Hit {
        combat::Damageable& victim;
        engine::Vec3 origin;
        engine::Vec3 push;
        engine::Ref<engine::Transform> part;
    };

    /// The element's upgraded damage, by `_gloveType`.
    int PrepareDamageByLvl() const;
    /// The glove's records, filled in for this hit.
    combat::DamageParameterList PrepareDamageParameters(const Hit& hit) const;
    /// One of the glove's records, filled in for this hit.
    std::shared_ptr<combat::IDamageParameter> Aim(
        const std::shared_ptr<combat::IDamageParameter>& record, const Hit& hit) const;
    std::shared_ptr<combat::IDamageParameter> AimLift(const combat::MagnetDamageParameter& lift,
                                                      const Hit& hit) const;

    combat::Team _sourceTeam = combat::Team::Player;
    float _force = 0.0f;
    engine::Curve _damageCurve;     ///< Over metres.
    engine::Vec3 _directionOffset;  ///< Added to the unit vector toward the victim.
    bool _damageIsStatic = false;   ///< The element's upgraded damage counts, not `_damage`.
    int _damage = 0;
    combat::ContinuousDamageType _gloveType = combat::ContinuousDamageType::Earth;
    engine::Ref<engine::Transform> _magnet;
    combat::DamageParameterList _additionalParameters;

    float _damageMultiplier = 1.0f;
    float _distance = 0.0f;
    engine::Ref<engine::Transform> _source;
    combat::HandType _hand = combat::HandType::None;
};

}  // namespace game
