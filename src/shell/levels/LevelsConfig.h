/*
 * Lists the level assets in playing order, as the two lists from which LevelManager resolves a
 * position.
 */
#pragma once

#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "shell/levels/LevelData.h"

namespace shell {

class LevelsConfig : public foundation::ObjectConfig<LevelsConfig> {
public:
    static void Describe(engine::Type<LevelsConfig>& type) {
        type.Namespace("Main.Levels.Configuration");
        type.Field("Tutorial", &LevelsConfig::Tutorial);
        type.Field("Main", &LevelsConfig::Main);
    }

    // The counts are signed because LevelManager subtracts them from positions. During the
    // tutorials the result is negative, and an unsigned one would wrap to a huge number and look
    // like the end of the main levels.
    int TutorialCount() const { return static_cast<int>(Tutorial.size()); }
    int MainCount() const { return static_cast<int>(Main.size()); }

    std::vector<engine::Ref<LevelDataBase>> Tutorial;  ///< Played first, once each.
    std::vector<engine::Ref<LevelDataBase>> Main;      ///< Played after them, round and round.
};

}  // namespace shell
