#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

// What a script can ask about the running game.

namespace playtest {

/// The first active object at the end of names joined by "/", each at any depth below the last.
engine::Ref<engine::Object> FindObject(std::string_view path);

/// Where to touch, in pixels, the first interface object at that path that a touch would reach.
std::optional<engine::Vec2> TouchPoint(std::string_view path);

/// Throws when there is no such object, or it shows no text.
std::string ShownText(std::string_view path);

/// "absent" when there is none.
std::string PreferenceText(std::string_view key);

/// Every KEY=VALUE in the order of the keys, each followed by a tab.
std::string AllPreferencesText();

/// One line of JSON: how many things the engine manages, and the bytes of the heap in use.
std::string Memory();

/// One line of JSON.
std::string Stats(std::int64_t frames);

}  // namespace playtest
