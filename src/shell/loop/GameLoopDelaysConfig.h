#pragma once

#include "engine/data/Type.h"
#include "foundation/config/ObjectConfig.h"

namespace shell {

/// Seconds of game time from the end of a level to its popup.
class GameLoopDelaysConfig : public foundation::ObjectConfig<GameLoopDelaysConfig> {
public:
    static void Describe(engine::Type<GameLoopDelaysConfig>& type) {
        type.Namespace("Core.Game.Configuration");
        type.Field("AfterWin", &GameLoopDelaysConfig::AfterWin);
        type.Field("AfterLose", &GameLoopDelaysConfig::AfterLose);
    }

    float AfterWin = 3.0f;
    float AfterLose = 3.0f;
};

}  // namespace shell
