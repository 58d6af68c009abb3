/*
 * Finds whom a weapon may aim at or hit, and deals a hit with a push.
 */
#include "kit/weapons/Targets.h"

#include <memory>

#include "combat/damage/DamageParameters.h"

namespace kit {

using combat::Team;

const combat::Damageable::List& OpponentsOf(Team team) {
    if (team != Team::Neitral) {
        // Swaps the sides before the lookup: Player asks with Enemy, Enemy with Player, while
        // Neitral passes unchanged.
        team = team == Team::Player ? Team::Enemy : Team::Player;
    }
    return combat::Damageable::GetAllEnemiesOfTeam(team);
}

engine::Ref<combat::Damageable> DamageableOf(const engine::CastHit& hit) {
    // Without a transform there is no object to ask, so the result is unset.
    return hit.transform ? hit.transform->GetComponent<combat::Damageable>() : nullptr;
}

void HitWithPush(combat::Damageable& target, int damage, Team team, engine::Vec3 direction,
                 float power) {
    target.TryDealDamage(damage, team,
                         {std::make_shared<combat::RepulsionParameter>(direction, power)});
}

}  // namespace kit
