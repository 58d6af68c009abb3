/*
 * Holds the command slots that concrete input readers inherit, with the descriptions that let a
 * reader's type extend them. Steering is a separate struct, so a reader without it can take the
 * first alone. A slot may stay empty, as ExecuteIfSet skips it.
 */
#pragma once

#include <memory>

#include "engine/data/Type.h"
#include "shell/input/Commands.h"

namespace shell {

/// The commands that every input reader holds.
struct IInputReader {
    static void Describe(engine::Type<IInputReader>& type) {
        type.Field("StartGameCommand", &IInputReader::StartGameCommand);
        type.Field("PauseResumeCommand", &IInputReader::PauseResumeCommand);
    }

    // Lets a reader be deleted through a pointer to this base.
    virtual ~IInputReader() = default;

    std::shared_ptr<ICommand> StartGameCommand;
    std::shared_ptr<ICommand> PauseResumeCommand;
};

/// The commands of a reader that can also steer.
struct RotationCommands {
    static void Describe(engine::Type<RotationCommands>& type) {
        type.Field("RotateLeftCommand", &RotationCommands::RotateLeftCommand);
        type.Field("RotateRightCommand", &RotationCommands::RotateRightCommand);
        type.Field("StopRotateCommand", &RotationCommands::StopRotateCommand);
    }

    // Typed as RotateCommand and not ICommand, so that a reader can also call the Execute that
    // takes an angle.
    std::shared_ptr<RotateCommand> RotateLeftCommand;
    std::shared_ptr<RotateCommand> RotateRightCommand;
    std::shared_ptr<ICommand> StopRotateCommand;
};

}  // namespace shell
