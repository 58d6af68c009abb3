/*
 * Runs the start menu: its operations open further popups through the current GameScreen, and its
 * first frame follows MetaGameConfig. OnAwake makes this popup the current instance before the
 * requester sets it up, and OnPopupStart may open the daily reward at once.
 */
#include "shell/popups/StartGamePopup.h"

#include "meta/MetaGameConfig.h"
#include "meta/daily/StickyFactorPopup.h"
#include "meta/quests/QuestsPopup.h"
#include "meta/skins/SkinsPopup.h"
#include "shell/popups/GameScreen.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

void StartGamePopup::Describe(engine::Type<StartGamePopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
    type.Field("OpenSkinButton", &StartGamePopup::OpenSkinButton);
    type.Operation("OpenSettings", &StartGamePopup::OpenSettings);
    type.Operation("OpenStickyFactorPopup", &StartGamePopup::OpenStickyFactorPopup);
    type.Operation("OpenQuestsPopup", &StartGamePopup::OpenQuestsPopup);
    type.Operation("OpenSkinPopup", &StartGamePopup::OpenSkinPopup);
}

void StartGamePopup::OpenSettings() {
    SoundPlayer::PlaySoundFx("Click");
    GameScreen::Instance()->Settings();
}

void StartGamePopup::OpenStickyFactorPopup() {
    GameScreen::Instance()->OpenPopup<meta::StickyFactorPopup>({.skipBlackButton = true});
}

void StartGamePopup::OpenQuestsPopup() {
    GameScreen::Instance()->OpenPopup<meta::QuestsPopup>({.skipBlackButton = true});
}

void StartGamePopup::OpenSkinPopup() {
    GameScreen::Instance()->OpenPopup<meta::SkinsPopup>({.skipBlackButton = true});
}

void StartGamePopup::OnAwake() {
    BecomeInstance();
}

void StartGamePopup::OnPopupStart() {
    const meta::MetaGameConfig& config = *meta::MetaGameConfig::Instance();
    // CanShow is asked only when the config enables the feature, and both must hold for the reward
    // to open by itself.
    if (config.EnableStickyFactor() && meta::StickyFactorPopup::CanShow()) {
        OpenStickyFactorPopup();
    }
    // Set in both cases, so the state the button has in the template does not matter.
    OpenSkinButton->SetActive(config.EnableSkinsShop());
}

}  // namespace shell
