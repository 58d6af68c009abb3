/*
 * Deals each entity still present in the wired list a hit of the largest int, as Neitral so that
 * no team is spared, with no death delay.
 */
#include "combat/damage/DamageableKiller.h"

#include <limits>

namespace combat {

void DamageableKiller::Describe(engine::Type<DamageableKiller>& type) {
    type.Namespace("Core.Damageables");
    type.Field("_damagablesToKill", &DamageableKiller::_damagablesToKill);
    type.Operation("Kill", &DamageableKiller::Kill);
}

void DamageableKiller::Kill() {
    for (const engine::Ref<Damageable>& victim : _damagablesToKill) {
        if (victim) {
            victim->TryDealDamage(std::numeric_limits<int>::max(), Team::Neitral, {});
        }
    }
}

}  // namespace combat
