/*
 * Shows a won level's reward and starts the timer that leads on to the next level.
 */
#include "shell/popups/WinPopup.h"

#include <string>

namespace shell {

void WinPopup::Describe(engine::Type<WinPopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<TimedLevelEndPopup>();
    type.Field("_cointsCount", &WinPopup::_cointsCount);
    type.Operation("NextLevel", &WinPopup::NextLevel);
    type.Operation("RestartLevel", &WinPopup::RestartLevel);
}

void WinPopup::Initialize(const meta::CurrencyReward& reward) {
    _reward = reward;
    if (_cointsCount) {
        _cointsCount->SetText(std::to_string(_reward.Count));
    }
    // Started here and not in OnPopupStart, so the delay runs from the moment the reward is known.
    ScheduleExit({this, &WinPopup::NextLevel});
}

}  // namespace shell
