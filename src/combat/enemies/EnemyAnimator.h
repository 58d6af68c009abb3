#pragma once

#include "combat/enemies/AIFollowPlayer.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyCombatAI.h"
#include "engine/animation/Animator.h"

namespace combat {

/// Sets the triggers of the animator on its object: "Run" in every physics step in which the enemy
/// walked, "Attack" on every attack, and the others when wiring or a clip asks.
class EnemyAnimator : public engine::Component {
public:
    static void Describe(engine::Type<EnemyAnimator>& type);

    void MarkIdle();
    /// Plays "Falling", and sets "FallFinish" once the enemy is down at the player's level.
    void OnFall();
    void OnFallFinish();
    void MinusLeg(bool isRight);
    void StartFollowing() { _followAi->StartFollowing(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAttack(EnemyCombatAI::AttackType type);
    void OnMoved(float speed);
    engine::Routine WatchFall();

    engine::Ref<Enemy> _enemy;
    engine::Ref<EnemyCombatAI> _combatAI;
    engine::Ref<AIFollowPlayer> _followAi;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace combat
