/*
 * Keeps a double as text, since SavedValue has no alternative for a double, and parses it back on
 * load.
 */
#include "shell/saving/SavedCounter.h"

#include <fmt/core.h>

#include "shell/ParseNumber.h"
#include "shell/saving/SaveSystem.h"

namespace shell {

double SavedCounter::Load() const {
    const auto text = SaveSystem::Load<std::string>(key);
    const std::optional<double> value = ParseNumber<double>(text);
    // An absent key loads as an empty text, which is normal and gets no warning.
    if (!value && !text.empty()) {
        SaveSystem::WarnUnreadable(key, "it is not a number");
    }
    return value.value_or(defaultValue);
}

void SavedCounter::Save(double value) const {
    SaveSystem::Save(key, fmt::format("{}", value));
}

}  // namespace shell
