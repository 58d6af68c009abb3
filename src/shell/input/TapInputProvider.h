#pragma once

#include "shell/input/InputProviderBase.h"

namespace shell {

/// A tap makes the value climb a step a frame for a moment, and then drop to 0.
class TapInputProvider : public InputProviderBase<float> {
public:
    static void Describe(engine::Type<TapInputProvider>& type);

    /// Seconds of game time that the climb lasts.
    float GetTapDuration() const { return minumumTapDuration; }
    void SetTapDuration(float seconds) { minumumTapDuration = seconds; }
    /// A step is this many times InputConfig's sensitivity.
    float GetTapMultiplier() const { return _tapSensetivityMultiplier; }
    void SetTapMultiplier(float multiplier) { _tapSensetivityMultiplier = multiplier; }

protected:
    void OnPonterDown() override { IsPointerDown = true; }
    void UpdateValue() override { OnTap(); }
    /// Starts the climb, in place of one that is under way.
    virtual void OnTap();
    void StopRamp() { _ramp.Stop(); }

private:
    void OnFrame() override;

    engine::Routine Ramp();

    float minumumTapDuration = 0.1f;
    float _tapSensetivityMultiplier = 1.0f;
    engine::RoutineHandle _ramp;
};

/// A press that outlasts a tap makes the value climb until it is released.
class HoldInputProvider : public TapInputProvider {
public:
    static void Describe(engine::Type<HoldInputProvider>& type);

    float GetHoldMultiplier() const { return _holdSensetivityMultiplier; }
    void SetHoldMultiplier(float multiplier) { _holdSensetivityMultiplier = multiplier; }

    /// Ends a hold. After a shorter press it counts as one more tap.
    void OnPointerUp();

private:
    void OnFrame() override;
    void OnPonterDown() override;
    void UpdateValue() override;
    void ClearInput() override;
    void OnTap() override;

    float _holdSensetivityMultiplier = 1.0f;
    bool _isHeld = false;
    float _pressedTime = 0.0f;
};

}  // namespace shell
