/*
 * Turns the stick's flat tilt into a direction on the ground: a tilt of (0.5, 1) becomes (0.5, 0,
 * 1).
 */
#include "game/input/JoystickInputHandler.h"

#include "engine/ui/Joystick.h"

namespace game {

void JoystickInputHandler::Describe(engine::Type<JoystickInputHandler>& type) {
    type.Extends<SceneSingleton>();
    type.Field("_joystick", &JoystickInputHandler::_joystick);
}

engine::Vec3 JoystickInputHandler::GetDirection() const {
    const engine::Vec2 tilt = _joystick->Direction();
    return {tilt.x, 0.0f, tilt.y};
}

}  // namespace game
