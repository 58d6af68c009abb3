#pragma once

#include <functional>

#include "playtest/Arguments.h"

namespace playtest {

class Game;

/// One line of a script, ready to run. It throws when the line does not hold.
using Step = std::function<void(Game&)>;

/// Throws BadInput when the line is no command, or its arguments are wrong.
Step ParseCommand(Arguments& line);

}  // namespace playtest
