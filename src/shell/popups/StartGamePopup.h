#pragma once

#include "shell/NewestInstance.h"
#include "shell/popups/Popup.h"

namespace shell {

/// The menu over a level that waits to be played. Closing it starts the game.
class StartGamePopup : public Popup, public NewestInstance<StartGamePopup> {
public:
    static void Describe(engine::Type<StartGamePopup>& type);

    void OpenSettings();

    engine::Ref<engine::Object> OpenSkinButton;

private:
    void OnAwake() override;
    void OnPopupStart() override;
};

}  // namespace shell
