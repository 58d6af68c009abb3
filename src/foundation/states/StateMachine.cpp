/*
 * Holds the current state and moves between states, calling Exit on the old one before Enter on
 * the new. Tick asks the current state for its successor and changes only if it names one.
 */
#include "foundation/states/StateMachine.h"

namespace foundation {

void StateMachine::SetCurrentState(IState* state) {
    _componentState = state;
    // A managed state is held by the reference alone, so that its destruction is noticed. Null
    // leaves both empty.
    _plainState = dynamic_cast<engine::Managed*>(state) == nullptr ? state : nullptr;
}

void StateMachine::ChangeState(IState* state) {
    if (IState* current = CurrentState()) {
        current->Exit();
    }
    // Stored between the two calls, so Exit still sees the old state as current and Enter sees the
    // new one.
    SetCurrentState(state);
    if (IState* current = CurrentState()) {
        current->Enter();
    }
}

void StateMachine::Tick() {
    if (IState* next = NeedTransition()) {
        ChangeState(next);
    }
}

IState* StateMachine::NeedTransition() {
    IState* current = CurrentState();
    return current != nullptr ? current->ProcessTransitions() : nullptr;
}

}  // namespace foundation
