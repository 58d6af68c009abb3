#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace shell {

/// The dark sheet behind a popup. Its template's OnClose list has to remove it.
class PopupBackground : public engine::Component {
public:
    struct CallbackEvents {
        static void Describe(engine::Type<CallbackEvents>& type);

        engine::Callbacks<> OnOpen;
        engine::Callbacks<> OnClose;
    };

    static void Describe(engine::Type<PopupBackground>& type);

    engine::Ref<engine::CanvasGroup> CanvasGroup();
    void OnOpen() { Callbacks.OnOpen.Invoke(); }
    void OnClose() { Callbacks.OnClose.Invoke(); }

    engine::Ref<engine::Button> Button;  ///< Covers the sheet.
    CallbackEvents Callbacks;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace shell
