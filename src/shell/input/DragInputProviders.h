#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "shell/input/InputProviderBase.h"

namespace shell {

/// The value is how far the pointer moved up in the last frame, as the camera sees it.
class SwipeInputProvider : public InputProviderBase<float> {
public:
    static void Describe(engine::Type<SwipeInputProvider>& type);

private:
    void OnFrame() override { FollowDrag(); }
    void OnPonterDown() override;
    void UpdateValue() override;

    engine::Ref<engine::Camera> _camera;
    float _maxValue = 30.0f;  ///< Either way.
    engine::Ray _startRay;
};

/// The value is the direction of an on-screen stick: a unit vector, or zero.
class JoystickInputProvider : public InputProviderBase<engine::Vec2> {
public:
    static void Describe(engine::Type<JoystickInputProvider>& type);

private:
    void OnFrame() override { FollowDrag(); }
    void OnPonterDown() override { IsPointerDown = true; }
    void UpdateValue() override;

    engine::Ref<engine::Joystick> _joystick;
    engine::Vec2 _directions{1.0f, 1.0f};  ///< A factor on each axis.
};

}  // namespace shell
