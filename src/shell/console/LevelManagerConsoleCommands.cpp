/*
 * Drives LevelManager from the console and lists the levels it can load. Tutorial and main levels
 * share one running index, tutorials first, and both the lookup by name and the listing count in
 * that order. A name is turned into its index and then takes the same path as a typed number.
 */
#include "shell/console/LevelManagerConsoleCommands.h"

#include "engine/console/ConsoleCommands.h"
#include "engine/core/Log.h"
#include "shell/levels/LevelsConfig.h"

namespace shell {

using engine::Log;

void LevelManagerConsoleCommands::Register() {
    engine::ConsoleCommands commands("main.levels.");
    commands.Property("index", &LevelIndex, &SetLevelIndex);
    commands.Method("load.next", &NextLevel);
    commands.Method("load.preview", &PreviewLevel);
    commands.Method<int>("load", &LoadLevel);
    commands.Method<const std::string&>("load", &LoadLevel);
    commands.Method("restart", &RestartLevel);
    commands.Method("printall", &PrintAllLevels);
}

void LevelManagerConsoleCommands::LoadLevel(int index) {
    // The index has to be set first, because the restart takes no argument and builds the level at
    // the saved position.
    SetLevelIndex(index);
    RestartLevel();
}

void LevelManagerConsoleCommands::LoadLevel(const std::string& name) {
    const LevelsConfig& config = LevelManager::Config();
    // The count runs on from one list into the next: with three tutorials, the second main level
    // has index 4. If a name occurs twice, the first one is loaded.
    int index = 0;
    for (const auto* levels : {&config.Tutorial, &config.Main}) {
        for (const engine::Ref<LevelDataBase>& level : *levels) {
            if (level->Name() == name) {
                LoadLevel(index);
                return;
            }
            ++index;
        }
    }
    Log::Error("level with the name is not exist");
}

void LevelManagerConsoleCommands::PrintAllLevels() {
    int index = 0;
    // The index is captured by reference so that the main levels continue the numbering of the
    // tutorials instead of starting again at 0.
    const auto print = [&index](std::string_view title, const auto& levels) {
        Log::Info("{}", title);
        for (const engine::Ref<LevelDataBase>& level : levels) {
            Log::Info("{} : {}", index++, level->Name());
        }
    };
    print("tutorials:", LevelManager::Config().Tutorial);
    print("mains:", LevelManager::Config().Main);
}

}  // namespace shell
