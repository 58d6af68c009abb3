#include "shell/popups/StartGamePopup.h"

#include "meta/MetaGameConfig.h"
#include "shell/popups/GameScreen.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

void StartGamePopup::Describe(engine::Type<StartGamePopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
    type.Field("OpenSkinButton", &StartGamePopup::OpenSkinButton);
    type.Operation("OpenSettings", &StartGamePopup::OpenSettings);
}

void StartGamePopup::OpenSettings() {
    if (!IsClosing()) {
        SoundPlayer::PlaySoundFx("Click");
        GameScreen::Instance()->Settings();
    }
}

void StartGamePopup::OnAwake() {
    BecomeInstance();
}

void StartGamePopup::OnPopupStart() {
    OpenSkinButton->SetActive(meta::MetaGameConfig::Instance()->EnableSkinsShop());
}

}  // namespace shell
