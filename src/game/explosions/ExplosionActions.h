#pragma once

#include "combat/damage/Elements.h"
#include "game/explosions/ExplosionComponent.h"

namespace game {

/// Deals a fixed damage for the player, with an element that lasts; gravity also lifts.
class DealDamageEffectOnExplosion : public ExplosionAction {
public:
    static void Describe(engine::Type<DealDamageEffectOnExplosion>& type);

    void OnExplosion(engine::Transform& source, engine::Transform& target,
                     engine::Ref<engine::Transform> targetPart) override;

private:
    int _damage = 0;
    int _continuousDamage = 0;  ///< Of each tick.
    float _frequency = 0.0f;    ///< Seconds between ticks.
    float _duration = 0.0f;     ///< Seconds.
    combat::ContinuousDamageType _type = combat::ContinuousDamageType::Earth;
    combat::ContinuousDamageType _disableType = combat::ContinuousDamageType::Earth;
    combat::EffectType _effectType = combat::EffectType::None;
};

/// Pushes bodies away, for one physics step.
class RepulseRigidbodyOnExplosion : public ExplosionAction {
public:
    static void Describe(engine::Type<RepulseRigidbodyOnExplosion>& type);

    void OnExplosion(engine::Transform& source, engine::Transform& target,
                     engine::Ref<engine::Transform> targetPart) override;

private:
    float _force = 100.0f;  ///< Newtons at the centre.
    float _power = 3.0f;    ///< The metres over which that fades to nothing.
    engine::Vec3 _sourcePositionOffset;
};

/// Sends coins flying to the counter.
class CollectCurrencyOnExplosion : public ExplosionAction {
public:
    static void Describe(engine::Type<CollectCurrencyOnExplosion>& type);

    void OnExplosion(engine::Transform& source, engine::Transform& target,
                     engine::Ref<engine::Transform> targetPart) override;
};

}  // namespace game
