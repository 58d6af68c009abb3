/*
 * Fetches the enemy and the animator on creation, switches the animator off at start, and on the
 * enemy's Dead event, whatever the state, switches it on for "Lose".
 */
#include "combat/death/EnemyTowerAnimator.h"

namespace combat {

void EnemyTowerAnimator::Describe(engine::Type<EnemyTowerAnimator>& type) {
    type.Namespace("Movrin.Enemies");
}

void EnemyTowerAnimator::OnCreate() {
    _enemy = GetComponent<Enemy>();
    _animator = GetComponent<engine::Animator>();
}

void EnemyTowerAnimator::OnEnable() {
    _enemy->Dead.Add({this, &EnemyTowerAnimator::OnDead});
}

void EnemyTowerAnimator::OnStart() {
    _animator->SetEnabled(false);
}

void EnemyTowerAnimator::OnDead(Enemy::DeathState /*state*/) {
    _animator->SetEnabled(true);
    _animator->Play("Lose");
}

}  // namespace combat
