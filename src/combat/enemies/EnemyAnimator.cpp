/*
 * Turns what an enemy does into animator triggers. While enabled it listens to the combat AI's
 * attacks and the chase's steps; falls, leg losses and idling come through the registered
 * operations. Both event sources must be set before it is enabled, and the animator is taken from
 * its own object at creation.
 */
#include "combat/enemies/EnemyAnimator.h"

#include "shell/loop/PlayerLogic.h"

namespace combat {
namespace {

constexpr float kLandingHeight = 0.5f;  // Metres above the player's level.

}  // namespace

void EnemyAnimator::Describe(engine::Type<EnemyAnimator>& type) {
    type.Namespace("Orvandel.Modules.AI.Runtime.Enemies");
    type.Field("_enemy", &EnemyAnimator::_enemy);
    type.Field("_combatAI", &EnemyAnimator::_combatAI);
    type.Field("_followAi", &EnemyAnimator::_followAi);
    type.Operation("MarkIdle", &EnemyAnimator::MarkIdle);
    type.Operation("OnFall", &EnemyAnimator::OnFall);
    type.Operation("OnFallFinish", &EnemyAnimator::OnFallFinish);
    type.Operation("MinusLeg", &EnemyAnimator::MinusLeg);
    type.Operation("StartFollowing", &EnemyAnimator::StartFollowing);
}

void EnemyAnimator::MarkIdle() {
    _animator->SetTrigger("Idle");
}

void EnemyAnimator::OnFall() {
    // A fall reported while the component is off is dropped: neither the clip nor the watch
    // starts.
    if (IsActiveAndEnabled()) {
        StartRoutine(WatchFall());
        _animator->Play("Falling");
    }
}

void EnemyAnimator::OnFallFinish() {
    _animator->SetTrigger("FallFinish");
}

void EnemyAnimator::MinusLeg(bool isRight) {
    _animator->SetTrigger(isRight ? "MinusRLeg" : "MinusLLeg");
}

void EnemyAnimator::OnCreate() {
    _animator = GetComponent<engine::Animator>();
}

void EnemyAnimator::OnEnable() {
    _combatAI->OnAttack.Add({this, &EnemyAnimator::OnAttack});
    _followAi->Moved.Add({this, &EnemyAnimator::OnMoved});
}

void EnemyAnimator::OnDisable() {
    // Either source may already be gone when this one is switched off, so each is checked before
    // the removal.
    if (_combatAI) {
        _combatAI->OnAttack.Remove({this, &EnemyAnimator::OnAttack});
    }
    if (_followAi) {
        _followAi->Moved.Remove({this, &EnemyAnimator::OnMoved});
    }
}

// The type is ignored: close and ranged attacks set the same trigger.
void EnemyAnimator::OnAttack(EnemyCombatAI::AttackType /*type*/) {
    _animator->SetTrigger("Attack");
}

void EnemyAnimator::OnMoved(float /*speed*/) {
    _animator->SetTrigger("Run");
}

engine::Routine EnemyAnimator::WatchFall() {
    // Compares heights only, and reads the player's anew every frame, so a moving player shifts
    // the mark. With the player at a height of 2, the fall ends once the enemy is at 2.5 or lower.
    // The player must exist throughout the watch.
    while (_enemy->GetTransform().Position().y >
           shell::PlayerLogic::Instance()->GetTransform().Position().y + kLandingHeight) {
        co_await engine::EndOfFrame();
    }
    OnFallFinish();
}

}  // namespace combat
