#include "shell/console/LevelManagerConsoleCommands.h"

#include "engine/console/ConsoleCommands.h"
#include "engine/core/Log.h"
#include "shell/levels/LevelManager.h"
#include "shell/levels/LevelsConfig.h"

namespace shell {

using engine::Log;

void LevelManagerConsoleCommands::Register() {
    engine::ConsoleCommands commands("main.levels.");
    commands.Property("index", &LevelManager::LevelIndex, &LevelManager::SetLevelIndex);
    commands.Method("load.next", &LevelManager::LoadNextLevel);
    commands.Method("load.preview", &LevelManager::LoadPreviewLevel);
    commands.Method("load", static_cast<void (*)(int)>(&LoadLevel));
    commands.Method("load", static_cast<void (*)(const std::string&)>(&LoadLevel));
    commands.Method("restart", &LevelManager::Restart);
    commands.Method("printall", &PrintAllLevels);
}

void LevelManagerConsoleCommands::LoadLevel(int index) {
    LevelManager::SetLevelIndex(index);
    LevelManager::Restart();
}

void LevelManagerConsoleCommands::LoadLevel(const std::string& name) {
    const LevelsConfig& config = LevelManager::Config();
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
