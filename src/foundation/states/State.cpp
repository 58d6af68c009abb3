/*
 * Describes states and their transitions to the data system, picks the transition that is due, and
 * ties a StateBehavior's object to being entered. ProcessTransitions in both kinds of state ends
 * in FindNextState.
 */
#include "foundation/states/State.h"

#include <algorithm>

namespace foundation {

void StateTransition::Describe(engine::Type<StateTransition>& type) {
    type.Field("NextState", &StateTransition::NextState);
    type.Field("_conditions", &StateTransition::_conditions);
}

bool StateTransition::ShouldTransition() const {
    // Stops at the first condition that is not met, so IsMet is not called on those after it.
    return std::ranges::all_of(
        _conditions, [](const auto& condition) { return engine::Required(condition).IsMet(); });
}

void StateWiring::Describe(engine::Type<StateWiring>& type) {
    type.Field("_transitions", &StateWiring::_transitions);
    type.Field("_onEnter", &StateWiring::_onEnter);
    type.Field("_onExit", &StateWiring::_onExit);
}

IState* StateWiring::FindNextState() const {
    // Order is priority: if the second and third of three transitions hold, the second wins.
    const auto due = std::ranges::find_if(_transitions, &StateTransition::ShouldTransition);
    return due != _transitions.end() ? due->NextState.Get() : nullptr;
}

void StateBehavior::Describe(engine::Type<StateBehavior>& type) {
    type.Extends<StateWiring>();
    type.Operation("Enter", &StateBehavior::Enter);
    type.Operation("Exit", &StateBehavior::Exit);
}

void StateBehavior::Enter() {
    // The object is already active when the enter callbacks run; in Exit it is already inactive
    // when the exit callbacks run.
    GetObject().SetActive(true);
    _onEnter.Invoke();
}

void StateBehavior::Exit() {
    GetObject().SetActive(false);
    _onExit.Invoke();
}

}  // namespace foundation
