/*
 * Adds to the plain popup an offer of a special level whose refusal runs an action given by the
 * opener.
 */
#include "shell/popups/BonusPopups.h"

#include "engine/core/Log.h"

namespace shell {

void BonusLevelPopup::Describe(engine::Type<BonusLevelPopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
    type.Operation("NoThanks", &BonusLevelPopup::NoThanks);
    type.Operation("SetSpecialLevel", &BonusLevelPopup::SetSpecialLevel);
}

void BonusLevelPopup::NoThanks() {
    // A tap that comes while the popup is already closing is ignored, so the end action does not
    // run again for it.
    if (!IsClosing()) {
        _endAction();
        Close();
    }
}

void BonusLevelPopup::SetSpecialLevel() {
    engine::Log::Info("The special level was chosen");
    Close();
}

void ChestPopup::Describe(engine::Type<ChestPopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
}

}  // namespace shell
