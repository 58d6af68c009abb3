/*
 * Fires actions from polled button input and passes one call on to a group of triggers.
 * ButtonTrigger asks its three tests in each frame, and its mode decides which of them can
 * succeed.
 */
#include "foundation/triggers/Triggers.h"

#include "engine/input/Input.h"

namespace foundation {

void TriggerComponent::Describe(engine::Type<TriggerComponent>& type) {
    type.Field("Action", &TriggerComponent::Action);
    type.Operation("FireAction", &TriggerComponent::FireAction);
}

void ButtonTrigger::Describe(engine::Type<ButtonTrigger>& type) {
    type.Extends<TriggerComponent>();
    type.Field("_buttonName", &ButtonTrigger::_buttonName);
    type.Field("_mode", &ButtonTrigger::_mode);
}

bool ButtonTrigger::IsButtonUp() const {
    // The mode is compared first, so the input is not queried in the other modes.
    return _mode == Mode::Up && engine::Input::IsButtonReleased(_buttonName);
}

bool ButtonTrigger::IsButtonDown() const {
    return _mode == Mode::Down && engine::Input::IsButtonPressed(_buttonName);
}

bool ButtonTrigger::IsButtonHeld() const {
    return _mode == Mode::Hold && engine::Input::IsButtonHeld(_buttonName);
}

void ButtonTrigger::OnFrame() {
    // Since the modes exclude each other, this fires at most once in a frame.
    if (IsButtonUp() || IsButtonDown() || IsButtonHeld()) {
        FireAction();
    }
}

void TriggerGroup::Describe(engine::Type<TriggerGroup>& type) {
    type.Field("_triggers", &TriggerGroup::_triggers);
    type.Operation("FireAll", &TriggerGroup::FireAll);
}

void TriggerGroup::FireAll() {
    for (const engine::Ref<TriggerComponent>& trigger : _triggers) {
        // An empty reference is skipped, so the remaining triggers still fire.
        if (trigger) {
            trigger->FireAction();
        }
    }
}

void TriggerGroup::OnReset() {
    // This replaces the whole list, including entries that were put in by hand.
    _triggers = GetComponentsInChildren<TriggerComponent>();
}

}  // namespace foundation
