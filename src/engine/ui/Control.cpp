/*
 * Counts presses, so a control held by two pointers stays pressed until both lift.
 */
#include "engine/ui/Control.h"

namespace engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::_interactable);
    type.Field("pressedScale", &Control::_pressedScale);
    type.Operation("SetInteractable", &Control::SetInteractable);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    ++_presses;
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    // A release after OnDisable finds the count already at zero.
    _presses = std::max(_presses - 1, 0);
}

void Control::OnDisable() {
    _presses = 0;
}

}  // namespace engine
