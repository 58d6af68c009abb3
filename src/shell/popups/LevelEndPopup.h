#pragma once

#include "shell/popups/Popup.h"

namespace shell {

/// Base of the popups that the player leaves a level through. Each way out works only while the
/// popup is not yet closing, so a double tap counts once.
class LevelEndPopup : public Popup {
protected:
    LevelEndPopup() = default;

    /// Counts the level, closes, and goes on to the unlock progress or else to the next level.
    void LeaveToNextLevel();
    void LeaveToRestart();
};

/// One that can also leave by itself after a while.
class TimedLevelEndPopup : public LevelEndPopup {
public:
    static void Describe(engine::Type<TimedLevelEndPopup>& type);

protected:
    TimedLevelEndPopup() = default;

    /// Does nothing unless the template asks for an automatic exit.
    void ScheduleExit(engine::Action exit);

private:
    engine::Routine ExitLater(engine::Action exit) const;

    bool _needExitTime = false;
    float _exitTime = 2.0f;  ///< Seconds of real time.
};

}  // namespace shell
