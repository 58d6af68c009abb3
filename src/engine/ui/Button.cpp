/*
 * Passes a pointer click on to the OnClick callbacks while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Extends<Control>();
    type.Field("onClick", &Button::OnClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        OnClick.Invoke();
    }
}

}  // namespace engine
