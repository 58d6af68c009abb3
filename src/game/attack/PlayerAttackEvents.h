#pragma once

#include "engine/core/Enum.h"

namespace game {

/// The phases of an attack on the event bus. None has an argument.
enum class PlayerAttackEvents {
    Recharging,     ///< A charge began.
    Recharged,      ///< A charge, if there is one, is let go.
    AttackStarted,  ///< A glove releases its spell. Raised by both gloves.
    AttackEnded,    ///< A spell exploded and the gloves are at rest.
};
ENGINE_ENUM_NAMES(PlayerAttackEvents, Recharging, Recharged, AttackStarted, AttackEnded)

}  // namespace game
