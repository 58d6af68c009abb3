#pragma once

#include "playtest/Game.h"

namespace playtest {

/// Taps, holds and drags at random with one finger or two, but never clicks a button that quits the
/// game or opens a web address. No finger is left on the screen.
void RunMonkey(Game& game, double seconds);

}  // namespace playtest
