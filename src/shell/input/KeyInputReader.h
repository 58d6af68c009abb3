#pragma once

#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "shell/input/IInputReader.h"

namespace shell {

/// Executes a command for each of its keys, in or out of a level. It takes the commands as they are
/// in its first frame, and never executes StopRotateCommand.
class KeyInputReader : public engine::Component, public IInputReader, public RotationCommands {
public:
    static void Describe(engine::Type<KeyInputReader>& type);

private:
    struct Binding {
        engine::Key key = engine::Key::None;
        std::shared_ptr<ICommand> command;
    };

    void OnStart() override;
    void OnFrame() override;

    engine::Key _startGameKey = engine::Key::Return;
    engine::Key _pauseResumeKey = engine::Key::Space;
    engine::Key _rotateLeftKey = engine::Key::LeftArrow;
    engine::Key _rotateRightKey = engine::Key::RightArrow;
    engine::Key _quickLandKey = engine::Key::DownArrow;  ///< Has no command.
    std::vector<Binding> _bindings;
};

}  // namespace shell
