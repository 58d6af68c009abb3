#pragma once

#include <istream>
#include <string>
#include <vector>

#include "playtest/Commands.h"
#include "playtest/Game.h"

namespace playtest {

/// A playtest script; docs/playtest.md tells its commands. What it throws names the line at fault.
class Script {
public:
    /// Reads and checks all of it. Throws BadInput.
    Script(std::istream& text, const std::string& name);

    /// Starts a game, runs every line on it, and quits it.
    void Run(const Settings& settings) const;

private:
    struct Line {
        std::string label;  ///< "file:number: text"
        Step step;
    };

    std::vector<Line> _lines;
};

}  // namespace playtest
