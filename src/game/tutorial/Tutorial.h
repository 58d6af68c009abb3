#pragma once

#include <string_view>

#include "engine/core/Enum.h"

namespace game {

/// How far the player is with the guided level.
class Tutorial {
public:
    enum class Events { Started, Completed };

    static constexpr std::string_view PrefsKey = "Tutorial.State";

    /// Saved; 1 is completed.
    static int State();
    static void SetState(int state);
    static bool Completed() { return State() == 1; }
    static void SetCompleted(bool completed) { SetState(completed ? 1 : 0); }
    /// From Begin to Complete. Not saved.
    static bool IsStarted();

    /// Begins unless it was completed.
    static void TryBegin();
    static void Begin();
    static void Complete();
};
ENGINE_ENUM_NAMES(Tutorial::Events, Started, Completed)

}  // namespace game
