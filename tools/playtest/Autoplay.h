#pragma once

#include <string_view>

#include "playtest/Game.h"

// A steady player, who has only fingers.

namespace playtest {

/// Taps the halves of the screen in the order of `sides` (L and R), over and over, until the level
/// ends; false when it has not after `seconds`.
bool Fight(Game& game, double seconds, std::string_view sides);

/// Answers popups until a level is being played; false when none is after `seconds`.
bool Proceed(Game& game, double seconds);

/// From any state, until that many more levels are won and the next is built. Throws when a level
/// takes too long or too many tries.
void Play(Game& game, int levels);

}  // namespace playtest
