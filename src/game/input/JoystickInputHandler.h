#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace engine {
class Joystick;
}

namespace game {

/// The scene's on-screen stick.
class JoystickInputHandler : public foundation::SceneSingleton<JoystickInputHandler> {
public:
    static void Describe(engine::Type<JoystickInputHandler>& type);

    /// The tilt, laid on the ground: up is +z.
    engine::Vec3 GetDirection() const;

private:
    engine::Ref<engine::Joystick> _joystick;
};

}  // namespace game
