#pragma once

#include <vector>

#include "combat/damage/DamageEffect.h"
#include "combat/damage/DamageParameters.h"
#include "engine/time/Routine.h"

namespace combat {
class Damageable;
}  // namespace combat

namespace game {

class ContinuousDamageEffect;

/// Remembers which hand cast the last hit that named one.
class EffectObserver : public combat::DamageEffect {
public:
    combat::HandType LastHand() const { return _hand; }

    void OnDamageTook(int count, combat::Team team, int health,
                      const combat::DamageParameterList& damageParameters) override;

private:
    combat::HandType _hand = combat::HandType::None;
};

/// Turns a hit's ContinuousDamageParameter into ticks of damage, one element at a time.
///
/// While an element runs, a record of the same element starts the ticks afresh, one that names it
/// as its DisableType ends it without taking its place, and any other is ignored.
class ContinuousDamageRecipient : public combat::DamageEffect {
public:
    static void Describe(engine::Type<ContinuousDamageRecipient>& type);

    void OnDamageTook(int count, combat::Team team, int health,
                      const combat::DamageParameterList& damageParameters) override;
    void TryApplyContinuousDamage(const combat::ContinuousDamageParameter& parameter);

    /// Starts the ticks and lights the record's part; a random one when it names none.
    void StartDealingDamage(const combat::ContinuousDamageParameter& parameters);
    /// If there are ticks, ends them and lets the element leave its mark on the parts that it lit.
    void StopDealingDamage();
    /// Puts out the lit parts, with no mark. The ticks go on.
    void StopAllEffects();
    /// Both of those.
    void StopAll();
    /// The same, but only for one of the Enemy team.
    void StopAll(engine::Ref<combat::Damageable> damageable);

private:
    void OnCreate() override;
    void OnDestroy() override;

    combat::ContinuousDamageParameter WithPart(combat::ContinuousDamageParameter parameter) const;
    engine::Routine Tick(combat::ContinuousDamageParameter parameter);
    void StopTicks();
    void FinishParts(bool afterEffect);

    engine::Ref<combat::Damageable> _target;
    std::vector<engine::Ref<ContinuousDamageEffect>> _effectors;
    engine::Ref<EffectObserver> _effectObserver;  ///< Optional.

    std::vector<engine::RoutineHandle> _damageRoutines;
    std::vector<combat::ContinuousDamageParameter> _currentParameters;  ///< Since the last stop.
};

}  // namespace game
