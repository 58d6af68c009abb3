/*
 * Supplies the range test for the attack loop and the two kinds of enemy built on it, which differ
 * in the attack type they report. The EnemyCombatAI must sit on the same object.
 */
#include "combat/enemies/EnemyCombatBehavior.h"

#include "combat/damage/DamageReceiver.h"

namespace combat {
namespace {

constexpr std::string_view kNamespace = "Orvandel.Modules.AI.Runtime.Enemies.Combat";
constexpr float kRangeMargin = 0.1f;  // Metres by which a target must be inside the range.

}  // namespace

void EnemyCombatBehavior::Describe(engine::Type<EnemyCombatBehavior>& type) {
    type.Namespace(kNamespace);
    type.Extends<CombatBehavior>();
}

void EnemyCombatBehavior::OnCreate() {
    _ai = GetComponent<EnemyCombatAI>();
}

bool EnemyCombatBehavior::CanAttack(engine::Ref<Damageable> target) const {
    const engine::Ref<DamageReceiver> volume = target ? target->GetDamageReceiver() : nullptr;
    // Without a target or a hit volume there is no attack. With a range of 2 the distance must be
    // under 1.9, so a target at 1.95 is left alone.
    return volume && volume->DistanceTo(GetTransform()) < Range() - kRangeMargin &&
           GetDamageable()->IsAlive();
}

void CloseCombatEnemy::Describe(engine::Type<CloseCombatEnemy>& type) {
    type.Namespace(kNamespace);
    type.Extends<EnemyCombatBehavior>();
}

void RangeAttackEnemy::Describe(engine::Type<RangeAttackEnemy>& type) {
    type.Namespace("Misc.Enemies");
    type.Extends<EnemyCombatBehavior>();
}

}  // namespace combat
