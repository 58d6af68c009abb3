#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

// What a script can ask about the running game.

namespace playtest {

/// The first active object at the end of names joined by "/", each at any depth below the last.
engine::Ref<engine::Object> FindObject(std::string_view path);

/// Where to touch the interface object at that path, in pixels; none while that would not reach it.
std::optional<engine::Vec2> TouchPoint(std::string_view path);

/// Throws when there is no such object, or it shows no text.
std::string ShownText(std::string_view path);

/// "absent" when there is none.
std::string PreferenceText(std::string_view key);

/// One line of JSON.
std::string Stats(std::int64_t frames);

}  // namespace playtest
