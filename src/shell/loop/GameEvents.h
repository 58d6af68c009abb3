#pragma once

#include "engine/core/Enum.h"

namespace shell {

// The shell's keys on the event bus, beside foundation::MainEnumEvent. An event has no argument
// unless one is named here, and is heard only by handlers that take exactly that type.

enum class GameStatesEM {
    Paused,
    EndGame,    ///< A level was won or lost; comes before OnWin or OnFail.
    StartGame,  ///< Play begins.
    OnWin,
    OnFail,
};
ENGINE_ENUM_NAMES(GameStatesEM, Paused, EndGame, StartGame, OnWin, OnFail)

enum class PopupsEnum {
    OpenStartGame,  ///< A level is built and waits to be played.
    OpenLosePopup,
    OpenWinPopup,  ///< With a meta::CurrencyReward.
};
ENGINE_ENUM_NAMES(PopupsEnum, OpenStartGame, OpenLosePopup, OpenWinPopup)

enum class GenerateEnumEM {
    Generate,
    Update,
    SetLevel,   ///< With the new level's root, an engine::Ref<engine::Object>.
    SetPlayer,  ///< With an engine::Ref<Player>.
};
ENGINE_ENUM_NAMES(GenerateEnumEM, Generate, Update, SetLevel, SetPlayer)

enum class CameraEM { StopShake, StartShake };
ENGINE_ENUM_NAMES(CameraEM, StopShake, StartShake)

/// Its first four members are the same events as MainEnumEvent's of those names.
enum class MainEvents { Clear, PreparePlayer, PrepareLevel, PrepareGame, GameStarted, GameEnded };
ENGINE_ENUM_NAMES(MainEvents, Clear, PreparePlayer, PrepareLevel, PrepareGame, GameStarted,
                  GameEnded)

}  // namespace shell
