/*
 * Runs a popup's life from creation to destruction. OnStart shows the root and then calls
 * OnPopupStart; the closing methods set _isClosed, tell the screen, hide the root and destroy the
 * object. Subclasses hook in through OnAwake and OnPopupStart, since OnCreate and OnStart are
 * final.
 */
#include "shell/popups/Popup.h"

#include "engine/core/Log.h"
#include "shell/popups/GameScreen.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

void Popup::StateEvents::Describe(engine::Type<StateEvents>& type) {
    type.Field("Opened", &StateEvents::Opened);
    type.Field("Closed", &StateEvents::Closed);
}

void Popup::Describe(engine::Type<Popup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Field("_root", &Popup::_root);
    type.Field("Callbacks", &Popup::Callbacks);
    type.Operation("Close", &Popup::Close);
    type.Operation("CloseMute", &Popup::CloseMute);
    type.Operation("FastClose", &Popup::FastClose);
}

void Popup::Close() {
    // CloseMute sets the flag, so a second Close neither closes nor clicks again.
    if (!_isClosed) {
        CloseMute();
        SoundPlayer::PlaySoundFx("Click");
    }
}

void Popup::CloseMute() {
    _isClosed = true;
    if (const engine::Ref<BaseScreen> screen = FindScreen()) {
        screen->ClosePopup(*this);
    }
    if (_root) {
        // With a hide effect that takes time, the object is destroyed only after OnClose below has
        // run.
        _root->TryDisable({this, [this] { engine::Destroy(GetObject()); }});
    } else {
        engine::Destroy(GetObject());
    }
    Callbacks.OnClose();
}

void Popup::FastClose() {
    _isClosed = true;
    if (const engine::Ref<BaseScreen> screen = FindScreen()) {
        screen->FastClose(*this);
    }
    if (_root) {
        _root->DisableInstantly();
    }
    engine::Destroy(GetObject());
    Callbacks.OnClose();
}

void Popup::OnCreate() {
    OnAwake();
}

void Popup::OnStart() {
    if (_isClosed) {
        return;  // Shown now, it could never be closed again.
    }
    if (_root) {
        // A root without an effect finishes within this call, so OnOpen can run before
        // OnPopupStart.
        _root->TryEnable({this, [this] { Callbacks.OnOpen(); }});
        OnPopupStart();
    } else {
        Callbacks.OnOpen();
        OnPopupStart();
        engine::Log::Error("VARNOK ROOT IS NULL");
    }
}

engine::Ref<BaseScreen> Popup::FindScreen() {
    if (!ParentScreen) {
        ParentScreen = GameScreen::Instance();
    }
    return ParentScreen;
}

}  // namespace shell
