/*
 * Links attack code and glove animation in both directions. GlovesAnimator writes the hand and a
 * trigger into the animator, while the two smaller components turn calls from clips into bus
 * events and callbacks.
 */
#include "game/gloves/GlovesAnimator.h"

#include "engine/animation/Animator.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackEvents.h"
#include "game/tutorial/Tutorial.h"

namespace game {
namespace {

using foundation::EventManager;

constexpr std::string_view Idle = "Idle";
constexpr std::string_view Preparing = "Preparing";
constexpr std::string_view Recharge = "Recharge";
constexpr std::string_view Fire = "Fire";
// The animator knows this parameter by the string, not by the constant's name, and it is a bool,
// unlike the triggers above.
constexpr std::string_view BeforeFire = "Alternative";
constexpr std::string_view MainHandKey = "Main";

}  // namespace

void GlovesAnimator::Describe(engine::Type<GlovesAnimator>& type) {
    type.Field("_animator", &GlovesAnimator::_animator);
    type.Operation("MarkIdle", &GlovesAnimator::MarkIdle);
    type.Operation("MarkPreparing", &GlovesAnimator::MarkPreparing);
    type.Operation("MarkCharging", &GlovesAnimator::MarkCharging);
    type.Operation("MarkFire", &GlovesAnimator::MarkFire);
    type.Operation("MarkFireFust", &GlovesAnimator::MarkFireFust);
    type.Operation("MarkAlternative", &GlovesAnimator::MarkAlternative);
}

void GlovesAnimator::MarkIdle(bool main) {
    Mark(Idle, main);
}

void GlovesAnimator::MarkPreparing(bool main) {
    // Takes back an Idle that has not been consumed yet, so that it cannot compete with Preparing.
    _animator->ResetTrigger(Idle);
    Mark(Preparing, main);
}

void GlovesAnimator::MarkCharging(bool main) {
    Mark(Recharge, main);
}

void GlovesAnimator::MarkFire(bool main) {
    Mark(Fire, main);
    // Goes out in the same call that sets the trigger, without waiting for the clip.
    EventManager::Invoke(PlayerAttackEvents::AttackStarted);
}

// Bypasses the parameters: the hand is ignored, Main keeps its last value and no event is raised
// here.
void GlovesAnimator::MarkFireFust(bool /*main*/) {
    _animator->Play("Attack");
}

void GlovesAnimator::MarkAlternative(bool alternative) {
    _animator->SetBool(BeforeFire, alternative);
}

void GlovesAnimator::Mark(std::string_view trigger, bool main) {
    // The hand is set before the trigger, so it is already right when the trigger is acted on.
    _animator->SetBool(MainHandKey, main);
    _animator->SetTrigger(trigger);
}

void GlovesAnimationTriggers::Describe(engine::Type<GlovesAnimationTriggers>& type) {
    type.Operation("OnChargingCompleted", &GlovesAnimationTriggers::OnChargingCompleted);
    type.Operation("OnBeginFire", &GlovesAnimationTriggers::OnBeginFire);
}

// TapPanel raises the same event at the end of a press, so listeners cannot tell a finished charge
// from a release.
void GlovesAnimationTriggers::OnChargingCompleted() {
    EventManager::Invoke(PlayerAttackEvents::Recharged);
}

void GlovesAnimationTriggers::OnBeginFire() {
    EventManager::Invoke(PlayerAttackEvents::AttackStarted);
}

void ChargeEffectForwarder::Describe(engine::Type<ChargeEffectForwarder>& type) {
    type.Field("_onCharged", &ChargeEffectForwarder::_onCharged);
    type.Operation("OnCharged", &ChargeEffectForwarder::OnCharged);
}

void ChargeEffectForwarder::OnCharged() {
    _onCharged.Invoke();
    // The callbacks have run by now, so the tutorial hears of the hit after them.
    if (!Tutorial::Completed()) {
        EventManager::Invoke("Tutorial_Ground_Hit");
    }
}

}  // namespace game
