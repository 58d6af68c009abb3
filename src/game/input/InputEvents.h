#pragma once

#include "engine/core/Enum.h"

namespace game {

/// What the input panels raise on the event bus.
enum class InputEvents {
    PointerDown,  ///< With the screen position, an engine::Vec2.
    PointerUp,    ///< The same; only TouchPanel raises it.
    PointerHeld,  ///< Twice a frame: without an argument, then with an engine::Vec2.
    TapUp,
};
ENGINE_ENUM_NAMES(InputEvents, PointerDown, PointerUp, PointerHeld, TapUp)

}  // namespace game
