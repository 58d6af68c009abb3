/*
 * Polls the mouse each frame and turns presses, stillness and sideways movement into commands. The
 * base reader times presses to find double taps, and the swipe reader runs that first and then
 * looks at the held pointer. They share LastPosition, which a press during play sets and each held
 * frame moves on, so swipe distances are measured from frame to frame.
 */
#include "shell/input/TouchInputReader.h"

#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "shell/input/InputConfig.h"
#include "shell/loop/GameLogic.h"

namespace shell {

using engine::Input;

void TouchInputReader::Describe(engine::Type<TouchInputReader>& type) {
    type.Extends<IInputReader>();
    type.Field("_tapMaxDistance", &TouchInputReader::_tapMaxDistance);
    type.Field("_doubleClickTime", &TouchInputReader::_doubleClickTime);
}

bool TouchInputReader::IsDoubleClick() const {
    return engine::Time::Now() - _lastClickTime <= _doubleClickTime;
}

void TouchInputReader::OnFrame() {
    if (Input::IsMousePressed() && GameLogic::IsPlaying()) {
        OnPointerDown();
    }
}

void TouchInputReader::OnPointerDown() {
    LastPosition = Input::MousePosition();
    // Tested before _lastClickTime is overwritten, or each press would be compared with itself.
    // Every press restarts the window: at 5.00, 5.15 and 5.30 s with a limit of 0.2, both the
    // second and the third count as double.
    if (IsDoubleClick()) {
        ExecuteIfSet(PauseResumeCommand);
    }
    _lastClickTime = engine::Time::Now();
}

void TouchInputReader::OnCreate() {
    _lastClickTime = engine::Time::Now();
}

void SwipeInputReader::Describe(engine::Type<SwipeInputReader>& type) {
    type.Extends<TouchInputReader>();
    type.Extends<RotationCommands>();
    type.Field("_swipeMinDistance", &SwipeInputReader::_swipeMinDistance);
}

void SwipeInputReader::OnFrame() {
    TouchInputReader::OnFrame();
    if (Input::IsMousePressed()) {
        _pressHasTapped = false;
    }
    if (Input::IsMouseHeld()) {
        OnPointerHeld();
    }
    if (Input::IsMouseReleased()) {
        ExecuteIfSet(StopRotateCommand);
    }
}

void SwipeInputReader::OnPointerHeld() {
    const engine::Vec2 position = Input::MousePosition();
    const engine::Vec2 moved = glm::abs(position - LastPosition);
    const bool isStill = moved.x < TapMaxDistance() && moved.y < TapMaxDistance();
    // The exchange runs only for a still pointer and returns the old flag, so the first still
    // frame of a press executes the command and later ones do not.
    if (isStill && !std::exchange(_pressHasTapped, true)) {
        ExecuteIfSet(PauseResumeCommand);
    }

    const ControlType control = InputConfig::Instance()->Type;
    // Both comparisons are strict, so equal movement on the two axes steers in neither mode.
    if ((control == ControlType::LeftRigthSwipe && moved.x > moved.y) ||
        (control == ControlType::UpDownSwipe && moved.x < moved.y)) {
        Steer(position);
    }
    LastPosition = position;
}

void SwipeInputReader::Steer(engine::Vec2 position) const {
    const float sideways = position.x - LastPosition.x;
    const auto command = sideways < 0.0f ? RotateRightCommand : RotateLeftCommand;
    // The threshold applies to one frame's movement: at 12 pixels, a drag of 5 a frame never
    // steers, however far it goes.
    if (command && std::abs(sideways) > _swipeMinDistance) {
        command->Execute(engine::DeltaAngle(position.x, LastPosition.x));
    }
}

}  // namespace shell
