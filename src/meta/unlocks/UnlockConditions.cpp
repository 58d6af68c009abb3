/*
 * Lets an unlock depend on a saved integer or on a tracked variable. Progress divides the current
 * figure by the goal, and IsMatch compares the same two.
 */
#include "meta/unlocks/UnlockConditions.h"

#include "shell/saving/SaveSystem.h"

namespace meta {

void CheckSavedValue::Describe(engine::Type<CheckSavedValue>& type) {
    type.Namespace("Main.Meta.Unlocks");
    type.Field("_key", &CheckSavedValue::_key);
    type.Field("_requiredValue", &CheckSavedValue::_requiredValue);
}

int CheckSavedValue::SavedValue() const {
    return shell::SaveSystem::Load(_key, 0);
}

float CheckSavedValue::Progress() const {
    // Both sides are cast first, so 3 of 4 gives 0.75 where integer division would give 0.
    return static_cast<float>(SavedValue()) / static_cast<float>(_requiredValue);
}

void CheckTrackingVariable::Describe(engine::Type<CheckTrackingVariable>& type) {
    type.Namespace("Main.Meta.Unlocks");
    type.Field("Variable", &CheckTrackingVariable::Variable);
    type.Field("TrackingType", &CheckTrackingVariable::TrackingType);
    type.Field("Target", &CheckTrackingVariable::Target);
}

}  // namespace meta
