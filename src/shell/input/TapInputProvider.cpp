/*
 * Turns mouse presses into a float Value that grows frame by frame and is then cleared. OnFrame
 * polls the mouse and passes control to OnPonterDown and UpdateValue, which the hold provider
 * overrides while reusing the same Ramp routine. Both classes add to one shared Value, so a
 * running ramp has to be stopped before anything else takes over the climb.
 */
#include "shell/input/TapInputProvider.h"

#include "engine/time/Time.h"
#include "shell/input/InputConfig.h"

namespace shell {

using engine::Input;

void TapInputProvider::Describe(engine::Type<TapInputProvider>& type) {
    type.Field("minumumTapDuration", &TapInputProvider::minumumTapDuration);
    type.Field("_tapSensetivityMultiplier", &TapInputProvider::_tapSensetivityMultiplier);
    type.Operation("SetTapDuration", &TapInputProvider::SetTapDuration);
    type.Operation("SetTapMultiplier", &TapInputProvider::SetTapMultiplier);
}

void TapInputProvider::OnTap() {
    // An older ramp would go on adding its steps and clear Value in the middle of the new climb.
    // Value is not reset here, so a quick second tap climbs on from where the first had got to.
    StopRamp();
    _ramp = StartRoutine(Ramp());
}

void TapInputProvider::OnFrame() {
    if (IsActive() && Input::IsMousePressed()) {
        OnPonterDown();
        UpdateValue();
    }
}

engine::Routine TapInputProvider::Ramp() {
    const float step = InputConfig::Instance()->Sensetivity * _tapSensetivityMultiplier;
    float elapsed = 0.0f;
    // With 0.1 s and frames of 0.04 s, elapsed is 0, 0.04 and 0.08 on entry, so three steps are
    // added before 0.12 ends the loop.
    while (elapsed < minumumTapDuration) {
        Value += step;
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    ClearInput();
}

void HoldInputProvider::Describe(engine::Type<HoldInputProvider>& type) {
    type.Extends<TapInputProvider>();
    type.Field("_holdSensetivityMultiplier", &HoldInputProvider::_holdSensetivityMultiplier);
    type.Operation("SetHoldMultiplier", &HoldInputProvider::SetHoldMultiplier);
    type.Operation("OnPointerUp", &HoldInputProvider::OnPointerUp);
}

void HoldInputProvider::OnPointerUp() {
    if (_isHeld) {
        ClearInput();
    } else {
        OnTap();
    }
}

void HoldInputProvider::OnFrame() {
    if (!IsActive()) {
        return;
    }
    if (Input::IsMousePressed()) {
        OnPonterDown();
    }
    if (Input::IsMouseHeld()) {
        _pressedTime += engine::Time::Delta();
        if (_pressedTime < GetTapDuration()) {
            return;
        }
        _isHeld = true;
    }
    // Handled before UpdateValue, so that ClearInput has already reset _isHeld and no hold step
    // lands on a cleared Value.
    if (Input::IsMouseReleased()) {
        OnPointerUp();
    }
    UpdateValue();
}

void HoldInputProvider::OnPonterDown() {
    IsPointerDown = true;
    _pressedTime = 0.0f;
    OnTap();
}

void HoldInputProvider::UpdateValue() {
    if (_isHeld) {
        // A ramp left running would end in ClearInput, which also resets _isHeld and so breaks off
        // the hold.
        StopRamp();
        Value += InputConfig::Instance()->Sensetivity * _holdSensetivityMultiplier;
    }
}

void HoldInputProvider::ClearInput() {
    TapInputProvider::ClearInput();
    _isHeld = false;
}

void HoldInputProvider::OnTap() {
    _isHeld = false;
    TapInputProvider::OnTap();
}

}  // namespace shell
