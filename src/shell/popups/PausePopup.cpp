/*
 * Plays a click when the pause menu appears, and sends one event as the player leaves it.
 */
#include "shell/popups/PausePopup.h"

#include "foundation/events/EventManager.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

void PausePopup::Describe(engine::Type<PausePopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
    type.Operation("Resume", &PausePopup::Resume);
    type.Operation("Home", &PausePopup::Home);
}

void PausePopup::OnPopupStart() {
    SoundPlayer::PlaySoundFx("Click");
}

// IsClosing stays true after Close, so a tap while the popup hides sends no second event.
void PausePopup::Leave(foundation::MainEnumEvent event) {
    if (!IsClosing()) {
        SoundPlayer::PlaySoundFx("Click");
        foundation::EventManager::Invoke(event);
        Close();
    }
}

}  // namespace shell
