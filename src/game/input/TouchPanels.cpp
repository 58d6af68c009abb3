/*
 * Raises bus events for interface panels that are pressed directly. PointerReporter keeps the held
 * state and decides when a press, hold or release counts, and the panels supply the events through
 * ReportDown and ReportUp.
 */
#include "game/input/TouchPanels.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/events/EventManager.h"
#include "game/input/InputEvents.h"
#include "shell/loop/GameLogic.h"

namespace game {
namespace {

using engine::Input;
using foundation::EventManager;
using shell::GameLogic;

void RaiseAtPointer(InputEvents event) {
    EventManager::Invoke<engine::Vec2>(event, Input::MousePosition());
}

}  // namespace

void PointerReporter::ReportHold() {
    if (!IsPointerHeld || !GameLogic::IsPlaying()) {
        return;
    }
    EventManager::Invoke(InputEvents::PointerHeld);
    RaiseAtPointer(InputEvents::PointerHeld);
    // Ends the press with the mouse button even if OnPointerUp is not called; the hold events of
    // this frame have gone out by then.
    if (Input::IsMouseReleased()) {
        Release();
    }
}

void PointerReporter::OnPointerDown(const engine::PointerEvent& /*event*/) {
    if (GameLogic::IsPlaying()) {
        IsPointerHeld = true;
        ReportDown();
    }
}

void PointerReporter::OnPointerUp(const engine::PointerEvent& /*event*/) {
    Release();
}

void PointerReporter::Release() {
    // Also between levels, or the next one would begin with a press that nobody is making.
    IsPointerHeld = false;
    if (GameLogic::IsPlaying()) {
        ReportUp();
    }
}

void TouchPanel::AwakeOverride() {
    // Changes the input as a whole, not just this panel.
    Input::SetMultiTouchEnabled(false);
}

void TouchPanel::ReportDown() {
    RaiseAtPointer(InputEvents::PointerDown);
}

void TouchPanel::ReportUp() {
    RaiseAtPointer(InputEvents::PointerUp);
}

void PartTouchPanel::Describe(engine::Type<PartTouchPanel>& type) {
    type.Field("_nameAction", &PartTouchPanel::_nameAction);
}

void PartTouchPanel::ReportDown() {
    // The event's name is put together here: with "Left" as _nameAction, a press raises
    // "LeftPress" and its release "LeftTap".
    EventManager::Invoke(_nameAction + "Press");
    RaiseAtPointer(InputEvents::PointerDown);
}

void PartTouchPanel::ReportUp() {
    const engine::Vec2 mouse = Input::MousePosition();
    engine::Log::Info("Mouse Pos: ({:.2f}, {:.2f}, 0.00)", mouse.x, mouse.y);
    EventManager::Invoke(_nameAction + "Tap");
}

}  // namespace game
