#pragma once

#include "engine/ui/Text.h"
#include "meta/economy/Rewards.h"
#include "shell/popups/LevelEndPopup.h"

namespace shell {

/// Shows what a won level earned. However it closes, the upgrade popup follows, so only one of the
/// two may be left through NextLevel.
class WinPopup : public TimedLevelEndPopup {
public:
    static void Describe(engine::Type<WinPopup>& type);

    void Initialize(const meta::CurrencyReward& reward);
    void NextLevel() { LeaveToNextLevel(); }
    void RestartLevel() { LeaveToRestart(); }

private:
    engine::Ref<engine::Text> _cointsCount;  ///< Optional.
    meta::CurrencyReward _reward;
};

}  // namespace shell
