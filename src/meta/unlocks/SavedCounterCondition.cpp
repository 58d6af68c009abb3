/*
 * Keeps an unlock counter as text under a configurable key. No count is held in memory, so each
 * check or step reads the save again, and conditions with the same key share one count.
 */
#include "meta/unlocks/SavedCounterCondition.h"

#include <charconv>

#include <fmt/core.h>

#include "foundation/serialization/Attributes.h"
#include "shell/saving/SaveSystem.h"

namespace meta::conditions {

void SavedCounterCondition::Describe(engine::Type<SavedCounterCondition>& type) {
    type.Namespace("Main.Meta.Unlocks.Conditions");
    type.Annotate(foundation::CustomPolymorphicName{"Saved Counter"});
    type.Field("_prefsKey", &SavedCounterCondition::_prefsKey);
    // With the default of 5, IsMet holds from a count of 4, as it asks for more than 5 - 2 = 3.
    type.Field("RequiredCount", &SavedCounterCondition::RequiredCount);
}

double SavedCounterCondition::Counter() const {
    const auto text = shell::SaveSystem::Load<std::string>(_prefsKey, "0");
    double count = 0.0;  // It stays so for a text that is no number.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

void SavedCounterCondition::SetCounter(double count) {
    shell::SaveSystem::Save(_prefsKey, fmt::format("{}", count));
}

}  // namespace meta::conditions
