/*
 * Actions that have no effect of their own but pass Fire on to others, chosen by past use, chance
 * or a held key, or all of them in a series. Each goes through FireIfSet, so an empty reference is
 * skipped. The calls are direct: the chosen action's Fire has returned before this one does.
 */
#include "foundation/actions/BranchingActions.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "foundation/scene/CollectionExtensions.h"

namespace foundation {

void OnceAction::Describe(engine::Type<OnceAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_action", &OnceAction::_action);
    type.Field("IsUsed", &OnceAction::IsUsed);
}

void OnceAction::Fire() {
    // The flag is set before the action fires, so a chain that leads back here stops instead of
    // looping. Clearing IsUsed lets it fire once more.
    if (!std::exchange(IsUsed, true)) {
        FireIfSet(_action);
    }
}

void ToggleAction::Describe(engine::Type<ToggleAction>& type) {
    type.Extends<ActionBase>();
    type.Field("IsToggled", &ToggleAction::IsToggled);
    type.Field("_enabledAction", &ToggleAction::_enabledAction);
    type.Field("_disabledAction", &ToggleAction::_disabledAction);
}

void ToggleAction::Fire() {
    // Flipped before the choice: starting from false, the first call fires the enabled action and
    // the second the disabled one.
    IsToggled = !IsToggled;
    FireIfSet(IsToggled ? _enabledAction : _disabledAction);
}

void SeriesAction::Describe(engine::Type<SeriesAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_actions", &SeriesAction::_actions);
}

void SeriesAction::Fire() {
    std::ranges::for_each(_actions, FireIfSet);
}

void RandomChanceAction::Describe(engine::Type<RandomChanceAction>& type) {
    type.Extends<ActionBase>();
    type.Field("PercentageChance", &RandomChanceAction::PercentageChance);
    type.Field("_action", &RandomChanceAction::_action);
}

void RandomChanceAction::Fire() {
    // With a chance of 25, a draw of 24 fires and a draw of 25 does not.
    if (engine::Random().Range(0, 100) < PercentageChance) {
        FireIfSet(_action);
    }
}

void RandomSampleAction::Describe(engine::Type<RandomSampleAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_actions", &RandomSampleAction::_actions);
}

void RandomSampleAction::Fire() {
    FireIfSet(RandomChoiceAction());
}

engine::Ref<ActionBase> RandomSampleAction::RandomChoiceAction() const {
    return CollectionExtensions::RandomElement(_actions);
}

void ShiftSplitterAction::Describe(engine::Type<ShiftSplitterAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_shiftAction", &ShiftSplitterAction::_shiftAction);
    type.Field("_standardAction", &ShiftSplitterAction::_standardAction);
}

void ShiftSplitterAction::Fire() {
    const bool shifted = engine::Input::IsKeyHeld(engine::Key::LeftShift) ||
                         engine::Input::IsKeyHeld(engine::Key::RightShift);
    FireIfSet(shifted ? _shiftAction : _standardAction);
}

}  // namespace foundation
