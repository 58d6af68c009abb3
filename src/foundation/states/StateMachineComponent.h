#pragma once

#include <string>

#include "engine/core/Log.h"
#include "foundation/states/State.h"

namespace foundation {

/// A state machine whose states are its child objects, each with a StateBehavior. It takes their
/// transitions once a frame.
///
/// A change gives the state entered. One that is refused gives none, changes nothing, and says why
/// in the log when the machine is verbose.
class StateMachineComponent : public engine::Component {
public:
    static void Describe(engine::Type<StateMachineComponent>& type);

    /// The inner machine. Its first use enters the starting state, so a machine that is started
    /// enters that state, exits it and enters it again. Scenes are wired for that.
    IStateMachine& GetStateMachine();

    engine::Ref<StateBehavior> CurrentState() const { return _currentState; }
    bool AtFirst() const { return _atFirst; }
    bool AtLast() const { return _atLast; }

    void StartMachine();

    engine::Ref<StateBehavior> ChangeState(engine::Ref<StateBehavior> state);
    engine::Ref<StateBehavior> ChangeState(int childIndex);
    engine::Ref<StateBehavior> ChangeState(const std::string& childName);

    // With no current state, both go to the first child. At the end they exit or stay, as told.
    engine::Ref<StateBehavior> Next(bool exitIfLast = false);
    engine::Ref<StateBehavior> Previous(bool exitIfFirst = false);

    /// The inner machine is not told: the state's transitions still count, and the next change
    /// exits it a second time.
    void Exit();

private:
    void OnFrame() override;

    engine::Ref<StateBehavior> Step(int by, bool exitAtEnd);
    void Enter(StateBehavior& state);

    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        if (_verbose) {
            engine::Log::Info(format, std::forward<Args>(args)...);
        }
    }

    engine::Ref<StateBehavior> _startingState;
    bool _allowReentry = false;
    bool _verbose = false;

    engine::Ref<StateBehavior> _currentState;
    bool _atFirst = false;
    bool _atLast = false;
    std::optional<StateMachine> _stateMachine;
};

/// Switches off the states of the machine beside it when created, and starts it on the first frame.
class StateMachineInitialization : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<StateMachineComponent> _stateMachine;
};

}  // namespace foundation
