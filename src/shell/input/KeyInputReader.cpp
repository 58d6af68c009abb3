/*
 * Checks a fixed table of keys in each frame and executes the command paired with each key that
 * was pressed. OnStart fills the table from the inherited command slots, so they must be set
 * before it runs.
 */
#include "shell/input/KeyInputReader.h"

#include "engine/input/Input.h"

namespace shell {

void KeyInputReader::Describe(engine::Type<KeyInputReader>& type) {
    type.Extends<IInputReader>();
    type.Extends<RotationCommands>();
    type.Field("_startGameKey", &KeyInputReader::_startGameKey);
    type.Field("_pauseResumeKey", &KeyInputReader::_pauseResumeKey);
    type.Field("_rotateLeftKey", &KeyInputReader::_rotateLeftKey);
    type.Field("_rotateRightKey", &KeyInputReader::_rotateRightKey);
    type.Field("_quickLandKey", &KeyInputReader::_quickLandKey);
}

void KeyInputReader::OnStart() {
    // The table shares the command objects but not the slots: replacing a slot later leaves the
    // old command bound. Rotate commands are stored as ICommand, so their Execute without an angle
    // is the one called.
    _bindings = {
        {_startGameKey, StartGameCommand},
        {_pauseResumeKey, PauseResumeCommand},
        {_rotateLeftKey, RotateLeftCommand},
        {_rotateRightKey, RotateRightCommand},
    };
}

void KeyInputReader::OnFrame() {
    // There is no early exit, so keys pressed in the same frame all take effect, in table order.
    for (const Binding& binding : _bindings) {
        if (engine::Input::IsKeyPressed(binding.key)) {
            ExecuteIfSet(binding.command);
        }
    }
}

}  // namespace shell
