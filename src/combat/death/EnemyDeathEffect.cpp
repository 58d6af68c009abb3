/*
 * Subscribes to the enemy's Dead event while enabled, and lets only the Die state through to the
 * subclass's ApplyInternal.
 */
#include "combat/death/EnemyDeathEffect.h"

namespace combat {

void EnemyDeathEffect::Describe(engine::Type<EnemyDeathEffect>& type) {
    type.Namespace("Orvandel.Misc.Enemies");
    type.Field("_enemy", &EnemyDeathEffect::_enemy);
    type.Operation("Apply", &EnemyDeathEffect::Apply);
}

void EnemyDeathEffect::Apply(Enemy::DeathState state) {
    if (state == Enemy::DeathState::Die) {
        ApplyInternal();
    }
}

void EnemyDeathEffect::OnEnable() {
    _enemy->Dead.Add({this, &EnemyDeathEffect::Apply});
}

void EnemyDeathEffect::OnDisable() {
    // The enemy may be gone first, which leaves nothing to unsubscribe from.
    if (_enemy) {
        _enemy->Dead.Remove({this, &EnemyDeathEffect::Apply});
    }
}

}  // namespace combat
