#pragma once

#include "combat/enemies/Enemy.h"
#include "engine/animation/Animator.h"

namespace combat {

/// Keeps the animator on its object off until the Enemy there dies or is destroyed, and then plays
/// "Lose".
class EnemyTowerAnimator : public engine::Component {
public:
    static void Describe(engine::Type<EnemyTowerAnimator>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnDead(Enemy::DeathState state);

    engine::Ref<Enemy> _enemy;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace combat
