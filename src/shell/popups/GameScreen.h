#pragma once

#include "foundation/events/EventDisposal.h"
#include "shell/NewestInstance.h"
#include "shell/popups/BaseScreen.h"

namespace meta {
class CurrencyReward;
class SkinData;
}  // namespace meta

namespace shell {

/// The game scene's screen. It answers the level cycle's requests with popups, and ties each
/// popup's closing to the next step: start -> play, win -> upgrade, unlock -> next level.
/// They open on the newest game screen, whichever was asked.
class GameScreen : public BaseScreen, public NewestInstance<GameScreen> {
public:
    static void Describe(engine::Type<GameScreen>& type);

    /// On a tutorial level there is no popup, and play begins within the call.
    void OpenStartGame();
    void OpenLosePopup();
    void OpenWinPopup(const meta::CurrencyReward& reward);
    void OpenUpgradePopup();
    /// `progress` is 0..1. Closing the popup raises "NextLevel".
    void OpenUnlockPopup(engine::Ref<meta::SkinData> data, float progress);
    void Settings();

private:
    void OnCreate() override;
    void OnDestroy() override;

    foundation::EventDisposal _disposable;
};

}  // namespace shell
