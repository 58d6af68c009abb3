/*
 * Gives the pause menu two ways out that share one private method and differ only in the event
 * they pass to it.
 */
#pragma once

#include "foundation/events/MainEnumEvent.h"
#include "shell/popups/Popup.h"

namespace shell {

class PausePopup : public Popup {
public:
    static void Describe(engine::Type<PausePopup>& type);

    void Resume() { Leave(foundation::MainEnumEvent::Pause); }
    /// Restarts the level.
    void Home() { Leave(foundation::MainEnumEvent::Restart); }

private:
    void OnPopupStart() override;

    void Leave(foundation::MainEnumEvent event);
};

}  // namespace shell
