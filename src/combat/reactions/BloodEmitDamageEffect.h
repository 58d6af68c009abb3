#pragma once

#include "combat/damage/DamageEffect.h"
#include "combat/spawning/PoolLoan.h"

namespace combat {

/// Shows a pooled effect where a hit's HitParameter says it landed, one at a time.
class BloodEmitDamageEffect : public DamageEffect {
public:
    static void Describe(engine::Type<BloodEmitDamageEffect>& type);

    void OnDamageTook(int count, Team team, int health,
                      const DamageParameterList& damageParameters) override;
    /// Gives the effect that is showing back to its pool.
    void Clear();

private:
    engine::Ref<engine::Object> _template;
    PoolLoan _bloodInstance;
};

}  // namespace combat
