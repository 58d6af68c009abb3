#pragma once

#include "shell/NewestInstance.h"
#include "shell/popups/Popup.h"

namespace shell {

/// The menu over a level that waits to be played. Closing it starts the game.
class StartGamePopup : public Popup, public NewestInstance<StartGamePopup> {
public:
    static void Describe(engine::Type<StartGamePopup>& type);

    void OpenSettings();
    /// The daily reward. It also opens by itself when one is due.
    void OpenStickyFactorPopup();
    void OpenQuestsPopup();
    void OpenSkinPopup();

    engine::Ref<engine::Object> OpenSkinButton;

private:
    void OnAwake() override;
    void OnPopupStart() override;
};

}  // namespace shell
