/*
 * Turns a held pointer into a swipe amount or a stick direction. FollowDrag in the base class
 * calls OnPonterDown on the press and UpdateValue in each frame while the pointer is held, the
 * press frame included, and clears the value on release. Both values are scaled by InputConfig's
 * Sensetivity, so at 0 neither gives any input.
 */
#include "shell/input/DragInputProviders.h"

#include "engine/device/Screen.h"
#include "shell/input/InputConfig.h"

namespace shell {

namespace {

constexpr float kMeasuringDistance = 5.0f;  ///< Metres along the pointer's ray.
constexpr float kSwipeGain = 100.0f;

}  // namespace

void SwipeInputProvider::Describe(engine::Type<SwipeInputProvider>& type) {
    type.Field("_camera", &SwipeInputProvider::_camera);
    type.Field("_maxValue", &SwipeInputProvider::_maxValue);
}

void SwipeInputProvider::OnPonterDown() {
    IsPointerDown = true;
    _startRay = _camera->ScreenRay(engine::Input::MousePosition());
}

void SwipeInputProvider::UpdateValue() {
    // The ray is cast through the middle column of the screen, so sideways movement of the pointer
    // does not count.
    const float middle = static_cast<float>(engine::Screen::Width()) / 2.0f;
    const engine::Ray ray = _camera->ScreenRay({middle, engine::Input::MousePosition().y});
    const float rise = ray.PointAt(kMeasuringDistance).y - _startRay.PointAt(kMeasuringDistance).y;
    // With a sensitivity of 1, a rise of 0.02 gives 2, and a rise of 0.5 gives 50, which is cut to
    // 30 at the default _maxValue.
    const float swipe = engine::Clamp(rise, -1.0f, 1.0f) * InputConfig::Instance()->Sensetivity;
    Value = engine::Clamp(swipe * kSwipeGain, -_maxValue, _maxValue);
    // The next frame measures from here, so a pointer held still brings the value back to 0.
    _startRay = ray;
}

void JoystickInputProvider::Describe(engine::Type<JoystickInputProvider>& type) {
    type.Field("_joystick", &JoystickInputProvider::_joystick);
    type.Field("_directions", &JoystickInputProvider::_directions);
}

void JoystickInputProvider::UpdateValue() {
    // Normalizing comes last, so a positive sensitivity does not change the length: (0.3, 0.4)
    // gives (0.6, 0.8) at 1 as well as at 2. Unequal factors in _directions do turn the direction.
    Value = engine::Normalized(_joystick->Direction() * _directions *
                               InputConfig::Instance()->Sensetivity);
}

}  // namespace shell
