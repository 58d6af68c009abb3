/*
 * Restarts a lost level on a tap or, if the template asks for it, after the timed delay.
 */
#include "shell/popups/LosePopup.h"

namespace shell {

void LosePopup::Describe(engine::Type<LosePopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<TimedLevelEndPopup>();
    type.Operation("RestartLevel", &LosePopup::RestartLevel);
}

void LosePopup::OnPopupStart() {
    ScheduleExit({this, &LosePopup::RestartLevel});
}

}  // namespace shell
