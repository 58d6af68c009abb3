/*
 * Gives the end of a level two ways out, on to the next level or back to the same one, and a timed
 * popup that can take one by itself. Both ways check IsClosing and then close, so whichever of a
 * tap and the timer comes second does nothing.
 */
#include "shell/popups/LevelEndPopup.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "meta/unlocks/UnlockHandler.h"
#include "shell/saving/GlobalParameters.h"

namespace shell {

using foundation::EventManager;
using foundation::MainEnumEvent;

void LevelEndPopup::LeaveToNextLevel() {
    if (IsClosing()) {
        return;
    }
    // Raised before the popup closes, so the unlock progress and listeners to NextLevel meet the
    // new number: 4.0 becomes 5.0.
    GlobalParameters::SetDoubleLevelNumber(GlobalParameters::DoubleLevelNumber() + 1.0);
    Close();
    if (!meta::UnlockHandler::TryShowUnlockProgress()) {
        EventManager::Invoke(MainEnumEvent::NextLevel);
    }
}

void LevelEndPopup::LeaveToRestart() {
    if (IsClosing()) {
        return;
    }
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

void TimedLevelEndPopup::Describe(engine::Type<TimedLevelEndPopup>& type) {
    type.Extends<Popup>();
    type.Field("_needExitTime", &TimedLevelEndPopup::_needExitTime);
    type.Field("_exitTime", &TimedLevelEndPopup::_exitTime);
}

void TimedLevelEndPopup::ScheduleExit(engine::Action exit) {
    if (_needExitTime) {
        StartRoutine(ExitLater(std::move(exit)));
    }
}

engine::Routine TimedLevelEndPopup::ExitLater(engine::Action exit) const {
    co_await engine::RealSeconds(_exitTime);
    exit();
}

}  // namespace shell
