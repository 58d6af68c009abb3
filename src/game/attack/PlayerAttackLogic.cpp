/*
 * Passes each phase of an attack on to the active guns of both hands, telling each whether it is
 * the main one. OnChargingStarted picks the main hand, the start and the cast read that choice,
 * and OnAttackCompleted swaps it at the end. Calls are expected in that order, with the cast
 * nested inside the start. The two permission flags are kept outside the instances, so static
 * callers can read and set them without one.
 */
#include "game/attack/PlayerAttackLogic.h"

#include "engine/animation/Animator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/Global.h"
#include "foundation/events/EventManager.h"
#include "game/attack/ChargingExtensions.h"
#include "game/attack/PlayerAttackEvents.h"
#include "game/gloves/Glove.h"
#include "shell/loop/GameEvents.h"
#include "shell/vibration/Vibration.h"

namespace game {
namespace {

using foundation::EventManager;

/// Seconds: long enough for the chosen skins to have switched the other gloves off.
constexpr float kFirstCameraDelay = 0.1f;

struct AttackFlags {
    bool allowed = true;
    bool canMove = false;
};

engine::Global<AttackFlags> flags;

}  // namespace

void PlayerAttackLogic::Describe(engine::Type<PlayerAttackLogic>& type) {
    type.Field("_leftHand", &PlayerAttackLogic::_leftHand);
    type.Field("_rightHand", &PlayerAttackLogic::_rightHand);
    type.Field("_attackCharge", &PlayerAttackLogic::_attackCharge);
    type.Field("_chargingExtensions", &PlayerAttackLogic::_chargingExtensions);
    type.Field("_stateDrivenCamera", &PlayerAttackLogic::_stateDrivenCamera);
    type.Operation("OnChargingStarted", &PlayerAttackLogic::OnChargingStarted);
    type.Operation("OnAttackStarted", &PlayerAttackLogic::OnAttackStarted);
    type.Operation("OnAttacking", &PlayerAttackLogic::OnAttacking);
    type.Operation("OnAttackCompleted", &PlayerAttackLogic::OnAttackCompleted);
    type.Operation("UpdateCamera", &PlayerAttackLogic::UpdateCamera);
}

bool PlayerAttackLogic::AttackAllowed() {
    return flags->allowed;
}

void PlayerAttackLogic::SetAttackAllowed(bool allowed) {
    flags->allowed = allowed;
}

bool PlayerAttackLogic::AttackCanMoved() {
    return flags->canMove;
}

void PlayerAttackLogic::SetAttackCanMoved(bool canMove) {
    flags->canMove = canMove;
}

void PlayerAttackLogic::OnChargingStarted(bool isLeft) {
    // A press on the left makes this false, so the left gun prepares with true and the right one
    // with false.
    _rightHandIsMain = !isLeft;
    if (!_leftHand || !_rightHand) {
        return;
    }
    _leftHand->ActiveGun()->OnAttackPreparing(isLeft);
    _rightHand->ActiveGun()->OnAttackPreparing(!isLeft);
    for (const engine::Ref<PlayerChargingExtension>& extension : _chargingExtensions) {
        extension->OnChargingStarted();
    }
    // Raised last, so listeners find both guns prepared and each extension already started.
    EventManager::Invoke(PlayerAttackEvents::Recharging);
}

void PlayerAttackLogic::OnAttackStarted() {
    if (!_leftHand || !_rightHand) {
        return;
    }
    // Comes before the guns start, because the events they raise are handled inside these calls; a
    // value set there is not overwritten.
    SetAttackCanMoved(false);
    _leftHand->ActiveGun()->OnAttackStarting(!_rightHandIsMain, _attackCharge->Power);
    _rightHand->ActiveGun()->OnAttackStarting(_rightHandIsMain, _attackCharge->Power);
    for (const engine::Ref<PlayerChargingExtension>& extension : _chargingExtensions) {
        extension->OnChargingEnded();
    }
}

void PlayerAttackLogic::OnAttacking() {
    _rightHand->ActiveGun()->OnSpellCasted(_rightHandIsMain);
    _leftHand->ActiveGun()->OnSpellCasted(!_rightHandIsMain);
    shell::Vibration::VibrateMedium();
}

void PlayerAttackLogic::OnAttackCompleted() {
    SetAttackAllowed(true);
    SetAttackCanMoved(false);
    _rightHand->ActiveGun()->ResetStates();
    _leftHand->ActiveGun()->ResetStates();
    // Listeners still see the hand that has just attacked as the main one, since the swap follows.
    // The camera is updated after the swap and so gets the next hand: after a right-hand attack,
    // the left glove's animator.
    EventManager::Invoke(PlayerAttackEvents::AttackEnded);
    _rightHandIsMain = !_rightHandIsMain;
    UpdateCamera();
}

engine::Ref<Glove> PlayerAttackLogic::GetActiveGlove() const {
    return (_rightHandIsMain ? _rightHand : _leftHand)->ActiveGun();
}

void PlayerAttackLogic::UpdateCamera() {
    _stateDrivenCamera->SetAnimatedTarget(GetActiveGlove()->InternalAnimator());
}

void PlayerAttackLogic::OnCreate() {
    // The flag is not part of this component, so a value left from before is replaced here, and
    // again when a game starts.
    SetAttackAllowed(true);
    EventManager::Add(shell::GameStatesEM::StartGame, [] {
        SetAttackAllowed(true);
    }).AddTo(_disposal);
}

void PlayerAttackLogic::OnEnable() {
    InvokeAtTime(kFirstCameraDelay, {this, &PlayerAttackLogic::UpdateCamera});
}

void PlayerAttackLogic::OnDisable() {
    _disposal.Dispose();
}

}  // namespace game
