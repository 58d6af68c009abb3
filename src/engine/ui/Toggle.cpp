/*
 * Flips a boolean on a click and shows it by activating one of two optional objects. Clicks pass
 * through SetOn, which notifies; SetOnSilently changes the same state without the callback.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Control>();
    type.Field("isOn", &Toggle::_isOn, &Toggle::Show);
    type.Field("whenOn", &Toggle::_whenOn);
    type.Field("whenOff", &Toggle::_whenOff);
    type.Field("onValueChanged", &Toggle::OnValueChanged);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on != _isOn) {
        // The state and both objects are up to date before listeners run, so one that reads IsOn
        // gets the new value.
        SetOnSilently(on);
        OnValueChanged.Invoke(on);
    }
}

void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    Show();
}

void Toggle::OnEnable() {
    Show();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        SetOn(!_isOn);
    }
}

void Toggle::Show() {
    if (_whenOn) {
        _whenOn->SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
}

}  // namespace engine
