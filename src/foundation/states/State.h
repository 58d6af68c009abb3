#pragma once

#include <memory>
#include <vector>

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"
#include "foundation/states/IStateTransitionCondition.h"
#include "foundation/states/StateMachine.h"

namespace foundation {

class StateBehavior;

class StateTransition {
public:
    static void Describe(engine::Type<StateTransition>& type);

    /// Whether every condition is met; so true when there are none.
    bool ShouldTransition() const;

    engine::Ref<StateBehavior> NextState;

private:
    std::vector<std::shared_ptr<IStateTransitionCondition>> _conditions;
};

/// What data gives a state of either kind.
class StateWiring {
public:
    static void Describe(engine::Type<StateWiring>& type);

protected:
    /// Where the first transition that holds leads. One that leads nowhere still ends the search.
    IState* FindNextState() const;

    std::vector<StateTransition> _transitions;
    engine::Callbacks<> _onEnter;
    engine::Callbacks<> _onExit;
};

class StateBase : public engine::Record, public IState {};

/// A state that is a plain record.
class State : public StateBase, public StateWiring {
public:
    IState* ProcessTransitions() override { return FindNextState(); }
    void Enter() override { _onEnter.Invoke(); }
    void Exit() override { _onExit.Invoke(); }
};

class StateBehaviorBase : public engine::Component, public IState {};

/// A state that is an object: active while the state is entered.
class StateBehavior : public StateBehaviorBase, public StateWiring {
public:
    static void Describe(engine::Type<StateBehavior>& type);

    IState* ProcessTransitions() override { return FindNextState(); }
    void Enter() override;
    void Exit() override;
};

}  // namespace foundation
