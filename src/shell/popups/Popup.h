#pragma once

#include <memory>

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"
#include "shell/roots/RootProvider.h"

namespace shell {

class BaseScreen;

/// A window that a screen opens over a dark background. It shows itself through its root in its
/// first frame, and is destroyed when it has been closed and hidden.
class Popup : public engine::Component {
public:
    struct StateEvents {
        static void Describe(engine::Type<StateEvents>& type);

        void OnOpen() const { Opened.Invoke(); }
        void OnClose() const { Closed.Invoke(); }

        engine::Callbacks<> Opened;  ///< When the show effect has finished.
        engine::Callbacks<> Closed;  ///< Within the close, as the hide effect begins.
    };

    static void Describe(engine::Type<Popup>& type);

    /// Closes with a click. Only the first call counts.
    void Close();
    /// Closes in silence, however often it is called.
    void CloseMute();
    /// Closes in silence, and with no effect on the popup or its background.
    void FastClose();

    /// True from the first close of any kind. The buttons still work while the popup hides.
    bool IsClosing() const { return _isClosed; }

    StateEvents Callbacks;
    engine::Ref<BaseScreen> ParentScreen;  ///< Unset on a popup that no screen opened.

protected:
    Popup() = default;

    /// When the popup is created, before the requester sets it up.
    virtual void OnAwake() {}
    /// In its first frame, when the show effect has begun.
    virtual void OnPopupStart() {}

private:
    void OnCreate() final;
    void OnStart() final;

    engine::Ref<BaseScreen> FindScreen();

    std::shared_ptr<RootProvider> _root;
    bool _isClosed = false;
};

}  // namespace shell
