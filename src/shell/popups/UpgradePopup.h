#pragma once

#include "shell/popups/LevelEndPopup.h"

namespace shell {

/// Holds the glove upgrades between two levels.
class UpgradePopup : public LevelEndPopup {
public:
    static void Describe(engine::Type<UpgradePopup>& type) {
        type.Namespace("Main.UI.Popups");
        type.Extends<Popup>();
        type.Operation("NextLevel", &UpgradePopup::NextLevel);
    }

    void NextLevel() { LeaveToNextLevel(); }
};

}  // namespace shell
