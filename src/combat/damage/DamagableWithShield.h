#pragma once

#include "combat/damage/Damageable.h"

namespace combat {

/// An entity that loses exactly one point to a hit, whatever its size, and then ignores hits while
/// its shield shows. Hits with a delayed death, and so TryKill and ForceKill, pass the shield.
class DamagableWithShield : public Damageable {
public:
    static void Describe(engine::Type<DamagableWithShield>& type);

    using Damageable::TryDealDamage;
    void TryDealDamage(int value, Team team, const DamageParameterList& damageParameters) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine HoldShield();
    void ResetShield();

    engine::Ref<engine::Object> _shieldVisual;
    float _duration = 0.0f;  ///< Seconds of game time.
    engine::RoutineHandle _shieldTimer;
};

}  // namespace combat
