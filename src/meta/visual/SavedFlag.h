#pragma once

#include <string>
#include <string_view>

#include "shell/saving/SaveSystem.h"

namespace meta {

// A flag that is saved as the text "True" or "False". Any other text counts as not saved.

inline bool LoadFlag(std::string_view key, bool defaultValue) {
    const auto text = shell::SaveSystem::Load<std::string>(key);
    return defaultValue ? text != "False" : text == "True";
}

inline void SaveFlag(std::string_view key, bool value) {
    shell::SaveSystem::Save(key, std::string(value ? "True" : "False"));
}

}  // namespace meta
