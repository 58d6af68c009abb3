#pragma once

#include <string>

#include "shell/levels/LevelManager.h"

namespace shell {

/// The developer console's "main.levels." commands. They only build: the level cycle hears nothing.
class LevelManagerConsoleCommands {
public:
    static void Register();

    static int LevelIndex() { return LevelManager::LevelIndex(); }
    static void SetLevelIndex(int index) { LevelManager::SetLevelIndex(index); }

    static void NextLevel() { LevelManager::LoadNextLevel(); }
    static void PreviewLevel() { LevelManager::LoadPreviewLevel(); }
    static void RestartLevel() { LevelManager::Restart(); }
    /// Saves the position, then builds the level there.
    static void LoadLevel(int index);
    static void LoadLevel(const std::string& name);
    static void PrintAllLevels();
};

}  // namespace shell
