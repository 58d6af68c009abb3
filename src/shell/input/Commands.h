#pragma once

#include <memory>

#include "engine/core/Managed.h"
#include "engine/core/Math.h"
#include "engine/data/Type.h"

namespace shell {

/// What an input reader does when it sees its key or gesture.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
};

/// A reader skips a command that is not set.
void ExecuteIfSet(std::shared_ptr<ICommand> command);

/// Raises "Pause".
class PauseResumeCommand : public engine::Record, public ICommand {
public:
    void Execute() override;
};

/// Has no effect of its own.
class RotateCommand : public engine::Record, public ICommand {
public:
    static void Describe(engine::Type<RotateCommand>& type) {
        type.Field("_angle", &RotateCommand::_angle);
    }

    explicit RotateCommand(float angle = 0.0f) : _angle(angle) {}

    void Execute() override {}
    virtual void Execute(float /*angle*/) {}

private:
    float _angle;
};

/// Has no effect of its own.
class MoveCommand : public engine::Record, public ICommand {
public:
    static void Describe(engine::Type<MoveCommand>& type) {
        type.Field("_movement", &MoveCommand::_movement);
    }

    explicit MoveCommand(engine::Vec3 movement = {}) : _movement(movement) {}

    void Execute() override {}

private:
    engine::Vec3 _movement;
};

}  // namespace shell
