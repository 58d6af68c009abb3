#pragma once

#include <string>

namespace shell {

/// The developer console's "main.levels." commands. They only build: the level cycle hears nothing.
class LevelManagerConsoleCommands {
public:
    static void Register();

    /// Saves the position, then builds the level there.
    static void LoadLevel(int index);
    static void LoadLevel(const std::string& name);
    static void PrintAllLevels();
};

}  // namespace shell
