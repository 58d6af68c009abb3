#pragma once

#include "engine/core/Ref.h"

namespace foundation {

class IState {
public:
    virtual ~IState() = default;

    /// The state to change to, or null.
    virtual IState* ProcessTransitions() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Exits the current state, if any, and enters `state`, if any; also when they are the same.
    virtual void ChangeState(IState* state) = 0;
    /// Takes the transition that is due, if one is.
    virtual void Tick() = 0;
    /// The state that Tick would change to, or null.
    virtual IState* NeedTransition() = 0;
};

/// Owns no states. A plain one must outlive the machine; a component that is destroyed while it is
/// current leaves the machine without a state.
class StateMachine final : public IStateMachine {
public:
    explicit StateMachine(IState* startingState = nullptr) { ChangeState(startingState); }

    IState* CurrentState() const {
        return _plainState != nullptr ? _plainState : _componentState.Get();
    }
    /// Neither exits nor enters.
    void SetCurrentState(IState* state);

    void ChangeState(IState* state) override;
    void Tick() override;
    IState* NeedTransition() override;

private:
    // At most one is set.
    IState* _plainState = nullptr;
    engine::Ref<IState> _componentState;
};

}  // namespace foundation
