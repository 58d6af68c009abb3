/*
 * Runs a state machine whose states are child objects, chosen by reference, index, name, step or a
 * due transition. The index and name forms of ChangeState look up a child and pass it to the
 * reference form, which makes the checks and calls Enter. Enter records the state and its place
 * among the children, then hands the change to the inner StateMachine, which is made on first use.
 * StateMachineInitialization switches the children off on creation and starts the machine
 * afterwards.
 */
#include "foundation/states/StateMachineComponent.h"

#include "engine/scene/Transform.h"

namespace foundation {

using engine::Ref;

void StateMachineComponent::Describe(engine::Type<StateMachineComponent>& type) {
    type.Field("_startingState", &StateMachineComponent::_startingState);
    type.Field("_allowReentry", &StateMachineComponent::_allowReentry);
    type.Field("_verbose", &StateMachineComponent::_verbose);
    type.Operation("StartMachine", &StateMachineComponent::StartMachine);
    // Two operations share this name and are told apart by their argument type.
    type.Operation<int>("ChangeState", &StateMachineComponent::ChangeState);
    type.Operation<const std::string&>("ChangeState", &StateMachineComponent::ChangeState);
    type.Operation("Next", &StateMachineComponent::Next);
    type.Operation("Previous", &StateMachineComponent::Previous);
    type.Operation("Exit", &StateMachineComponent::Exit);
}

IStateMachine& StateMachineComponent::GetStateMachine() {
    if (!_stateMachine) {
        // In two steps, since the starting state's callbacks may come back here.
        _stateMachine.emplace().ChangeState(_startingState.Get());
    }
    return *_stateMachine;
}

void StateMachineComponent::StartMachine() {
    // Without a starting state this does nothing and logs nothing. One that is set still has to
    // pass the checks in ChangeState.
    if (_startingState) {
        ChangeState(_startingState);
    }
}

Ref<StateBehavior> StateMachineComponent::ChangeState(Ref<StateBehavior> state) {
    // Comes first because the later checks and their messages use the state. Each refusal returns
    // none and leaves the current state as it was.
    if (!state) {
        Log("State change ignored. State machine {} was given no state.", Name());
        return nullptr;
    }
    if (state == _currentState && !_allowReentry) {
        Log("State change ignored. State machine {} already in {} state.", Name(), state->Name());
        return nullptr;
    }
    // Only direct children pass, not grandchildren. Step and Enter rely on this, as they compare a
    // state's sibling index with this object's child count.
    if (state->GetTransform().Parent().Get() != &GetTransform()) {
        Log("State {} is not a child of {} StateMachine state change canceled.", state->Name(),
            Name());
        return nullptr;
    }
    Enter(*state);
    return _currentState;
}

Ref<StateBehavior> StateMachineComponent::ChangeState(int childIndex) {
    if (childIndex < 0) {
        // An empty reference sends a negative index to the "was given no state" message.
        return ChangeState(Ref<StateBehavior>());
    }
    // With three children, 0 to 2 are valid and 3 is refused here.
    if (childIndex >= GetTransform().ChildCount()) {
        Log("Index is greater than the amount of states in the StateMachine {} please verify the "
            "index you are trying to change to.",
            Name());
        return nullptr;
    }
    return ChangeState(GetTransform().Child(childIndex).GetComponent<StateBehavior>());
}

Ref<StateBehavior> StateMachineComponent::ChangeState(const std::string& childName) {
    const Ref<engine::Transform> child = GetTransform().Find(childName);
    if (!child) {
        Log("{} does not contain a state by the name of {} please verify the name of the state you "
            "are trying to reach.",
            Name(), childName);
        return nullptr;
    }
    return ChangeState(child->GetComponent<StateBehavior>());
}

Ref<StateBehavior> StateMachineComponent::Next(bool exitIfLast) {
    return Step(1, exitIfLast);
}

Ref<StateBehavior> StateMachineComponent::Previous(bool exitIfFirst) {
    return Step(-1, exitIfFirst);
}

void StateMachineComponent::Exit() {
    if (!_currentState) {
        return;
    }
    Log("(-) {} EXITED state: {}", Name(), _currentState->Name());
    // The flags drop before the state's exit callbacks run, while _currentState is cleared only
    // after them.
    _atFirst = false;
    _atLast = false;
    _currentState->Exit();
    _currentState = nullptr;
}

void StateMachineComponent::OnFrame() {
    if (IState* next = GetStateMachine().NeedTransition()) {
        // Goes straight to Enter, so the re-entry and parent checks of ChangeState do not apply to
        // transitions. The cast throws std::bad_cast for a state that is no StateBehavior.
        Enter(dynamic_cast<StateBehavior&>(*next));
    }
}

Ref<StateBehavior> StateMachineComponent::Step(int by, bool exitAtEnd) {
    if (!_currentState) {
        // With no current state, both directions begin at the first child.
        return ChangeState(0);
    }
    const int index = _currentState->GetTransform().SiblingIndex() + by;
    // Checked here so that stepping past an end is not logged as a bad index. With three children,
    // a step of 1 from index 2 gives 3: the state is exited and none returned if exitAtEnd is set,
    // otherwise the current state stays and is returned.
    if (index >= 0 && index < GetTransform().ChildCount()) {
        return ChangeState(index);
    }
    if (exitAtEnd) {
        Exit();
    }
    return _currentState;
}

void StateMachineComponent::Enter(StateBehavior& state) {
    // Recorded before the machine changes, so callbacks run by the change already see the new
    // state and flags.
    _currentState = state;
    const int index = state.GetTransform().SiblingIndex();
    // With a single child, both flags are true.
    _atFirst = index == 0;
    _atLast = index == GetTransform().ChildCount() - 1;
    GetStateMachine().ChangeState(&state);
    Log("(+) {} ENTERED state {}", Name(), state.Name());
}

void StateMachineInitialization::OnCreate() {
    _stateMachine = GetComponent<StateMachineComponent>();
    // Every direct child is switched off, whether or not it is a state; StateBehavior::Enter
    // switches the entered one back on. Doing this on creation keeps it ahead of the start below,
    // which would otherwise be undone.
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        GetTransform().Child(index).GetObject().SetActive(false);
    }
}

void StateMachineInitialization::OnStart() {
    _stateMachine->StartMachine();
}

}  // namespace foundation
