#pragma once

#include "engine/core/Enum.h"

namespace foundation {

/// The game loop's events. They carry nothing unless said.
enum class MainEnumEvent {
    NextLevel,
    Restart,
    Win,
    Fail,
    Pause,
    Clear,
    PrepareLevel,   ///< With the data of the level built last.
    PreparePlayer,  ///< With the data of the level built last.
    PrepareGame,
    GeneratePlayer,
    SetFinishPoint,  ///< With the finish's transform.
};
ENGINE_ENUM_NAMES(MainEnumEvent, NextLevel, Restart, Win, Fail, Pause, Clear, PrepareLevel,
                  PreparePlayer, PrepareGame, GeneratePlayer, SetFinishPoint)

}  // namespace foundation
