/*
 * Switches a window's body on and off and runs the caller's actions around that; the click
 * variants play a sound first and then close in the same way.
 */
#include "shell/windows/WindowObject.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "shell/levels/LevelManager.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

void WindowObject::Describe(engine::Type<WindowObject>& type) {
    type.Field("body", &WindowObject::body);
    type.Operation("Deactivate", &WindowObject::Deactivate);
}

void WindowObject::Activete(const engine::Handler<WindowObject&>& endActiveAction,
                            engine::Action onClose) {
    // Stored before the handler runs, so a handler that closes the window at once already reaches
    // the new action.
    closeAction = std::move(onClose);
    body->SetActive(true);
    endActiveAction(*this);
}

void WindowObject::Deactivate() {
    // Runs while the body is still active, so the action sees the window before it disappears.
    closeAction();
    body->SetActive(false);
}

void WindowObject::DeactivateWithClick() {
    SoundPlayer::PlaySoundFx("Click");
    Deactivate();
}

void WInWindow::Describe(engine::Type<WInWindow>& type) {
    type.Extends<WindowObject>();
    type.Operation("Restart", &WInWindow::Restart);
    type.Operation("Next", &WInWindow::Next);
}

void FailWindow::Describe(engine::Type<FailWindow>& type) {
    type.Extends<WindowObject>();
    type.Field("stageText", &FailWindow::_stageText);
    type.Operation("Initialize", &FailWindow::Initialize);
    type.Operation("Restart", &FailWindow::Restart);
}

void FailWindow::Initialize() {
    _stageText->SetText(fmt::format("Level: {}", LevelManager::CurrentLevelIndex()));
}

}  // namespace shell
