#pragma once

#include "engine/core/Enum.h"

namespace game {

enum class SpellEvents {
    Exploded,  ///< Raised after the explosion has dealt its damage.
};
ENGINE_ENUM_NAMES(SpellEvents, Exploded)

}  // namespace game
