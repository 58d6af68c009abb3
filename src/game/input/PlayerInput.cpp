/*
 * Connects TapPanel's events to the attack state machine. A press asks to start charging, with
 * true for the left half, and a release on either side makes the same request to end the attack.
 * TapPanel sends a release right after each tap, so the two requests arrive back to back.
 */
#include "game/input/PlayerInput.h"

#include "game/attack/PlayerAttackStateMachine.h"
#include "game/input/TapPanel.h"

namespace game {

void PlayerInput::Describe(engine::Type<PlayerInput>& type) {
    type.Field("_stateMachine", &PlayerInput::_stateMachine);
    type.Operation("LeftPress", &PlayerInput::LeftPress);
    type.Operation("RightPress", &PlayerInput::RightPress);
    type.Operation("LeftUp", &PlayerInput::LeftUp);
    type.Operation("RightUp", &PlayerInput::RightUp);
}

void PlayerInput::LeftPress() {
    _stateMachine->TryStartCharging(true);
}

void PlayerInput::RightPress() {
    _stateMachine->TryStartCharging(false);
}

void PlayerInput::LeftUp() {
    _stateMachine->TryEndAttack();
}

void PlayerInput::RightUp() {
    _stateMachine->TryEndAttack();
}

void PlayerInput::OnEnable() {
    TapPanel& panel = *TapPanel::Instance();
    panel.OnLeftTap.Add({this, &PlayerInput::LeftPress});
    panel.OnRightTap.Add({this, &PlayerInput::RightPress});
    panel.OnLeftUp.Add({this, &PlayerInput::LeftUp});
    panel.OnRightUp.Add({this, &PlayerInput::RightUp});
}

void PlayerInput::OnDisable() {
    // The panel may already be gone here, and its events with it, so there is nothing to remove.
    if (const engine::Ref<TapPanel> panel = TapPanel::Instance()) {
        panel->OnLeftTap.Remove({this, &PlayerInput::LeftPress});
        panel->OnRightTap.Remove({this, &PlayerInput::RightPress});
        panel->OnLeftUp.Remove({this, &PlayerInput::LeftUp});
        panel->OnRightUp.Remove({this, &PlayerInput::RightUp});
    }
}

}  // namespace game
