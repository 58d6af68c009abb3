/*
 * Passes the opening and closing of a popup's background on to its callback lists, and hands out
 * its canvas group.
 */
#include "shell/popups/PopupBackground.h"

namespace shell {

void PopupBackground::CallbackEvents::Describe(engine::Type<CallbackEvents>& type) {
    type.Field("OnOpen", &CallbackEvents::OnOpen);
    type.Field("OnClose", &CallbackEvents::OnClose);
}

void PopupBackground::Describe(engine::Type<PopupBackground>& type) {
    type.Namespace("Main.UI.Popups");
    type.Field("Button", &PopupBackground::Button);
    type.Field("Callbacks", &PopupBackground::Callbacks);
    type.Operation("OnOpen", &PopupBackground::OnOpen);
    type.Operation("OnClose", &PopupBackground::OnClose);
}

engine::Ref<engine::CanvasGroup> PopupBackground::CanvasGroup() {
    // Looked up on first use and then kept; an unset result is looked up again on the next call.
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<engine::CanvasGroup>();
    }
    return _canvasGroup;
}

}  // namespace shell
