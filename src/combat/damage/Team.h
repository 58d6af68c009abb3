#pragma once

#include "engine/core/Enum.h"

namespace combat {

/// Whose side an entity or a hit is on. A hit never hurts its own side, but a Neitral one hurts
/// all.
enum class Team { Player, Enemy, Neitral };
ENGINE_ENUM_NAMES(Team, Player, Enemy, Neitral)

}  // namespace combat
