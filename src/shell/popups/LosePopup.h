#pragma once

#include "shell/popups/LevelEndPopup.h"

namespace shell {

/// Offers a lost level again.
class LosePopup : public TimedLevelEndPopup {
public:
    static void Describe(engine::Type<LosePopup>& type);

    void RestartLevel() { LeaveToRestart(); }

private:
    void OnPopupStart() override;
};

}  // namespace shell
