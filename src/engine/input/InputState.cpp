/*
 * Turns the queue of events into one consistent picture for each frame. BeginFrame ages the last
 * frame's state, then applies events in order until one gives false; that one and those behind it
 * wait. Events are refused mainly so that a press, a landing or a lift stays visible for a whole
 * frame. Fingers and the mouse share one list of pointers, and the one named by _primaryId also
 * works the primary button and mousePosition.
 */
#include "engine/input/internal/InputState.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace engine {

namespace {

Global<InputState> inputState;

bool IsFinger(const Touch& pointer) {
    return pointer.fingerId != Input::kMouseId;
}

// Refuses a second change in one frame: a key pressed just now has held true and wasHeld false,
// and releasing it at once would erase the press unseen. Setting the value it already has
// succeeds.
bool Set(Switch& target, bool down) {
    if (target.held != down && target.HasChanged()) {
        return false;
    }
    target.held = down;
    return true;
}

}  // namespace

InputState& InputState::Get() {
    return *inputState;
}

void InputState::BeginFrame() {
    Age();
    auto next = queue.begin();
    while (next != queue.end() &&
           std::visit([this](const auto& event) { return Apply(event); }, *next)) {
        ++next;
    }
    queue.erase(queue.begin(), next);

    touches.clear();
    std::ranges::copy_if(pointers, std::back_inserter(touches), IsFinger);
}

void InputState::Age() {
    // Lifted pointers are kept for the frame of their lift and go before new events come, so that
    // their ids can land again.
    std::erase_if(pointers, [](const Touch& pointer) { return pointer.IsLifted(); });
    for (Touch& pointer : pointers) {
        pointer.phase = TouchPhase::Stationary;
        pointer.delta = {};
    }
    for (Switch& button : buttons) {
        button.wasHeld = button.held;
    }
    for (Switch& key : keys) {
        key.wasHeld = key.held;
    }
    typedKeys.clear();
    typedText.clear();
}

bool InputState::Apply(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // An ignored landing still counts as applied and leaves the queue. Later moves and the
        // lift find no pointer with its id and are dropped as well.
        const bool isIgnored = !multiTouch && std::ranges::any_of(pointers, [](const Touch& other) {
            return IsFinger(other) && !other.IsLifted();
        });
        return isIgnored || Land(event.fingerId, event.position);
    }
    Touch* finger = FindPointer(event.fingerId);
    if (finger == nullptr || finger->IsLifted()) {
        return true;
    }
    return event.phase == TouchPhase::Moved ? Move(*finger, event.position)
                                            : Lift(*finger, event.phase);
}

bool InputState::Apply(const MouseMoveEvent& event) {
    if (Touch* mouse = FindPointer(Input::kMouseId)) {
        if (!Move(*mouse, event.position)) {
            return false;
        }
    } else if (!_primaryId && !Primary().HasChanged()) {
        mousePosition = event.position;
    }
    // Kept even when mousePosition belongs to a finger, because the mouse's next press lands here.
    _cursor = event.position;
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    if (event.button != MouseButton::Primary) {
        return Set(buttons[static_cast<int>(event.button)], event.down);
    }
    if (event.down) {
        return Land(Input::kMouseId, _cursor);
    }
    Touch* mouse = FindPointer(Input::kMouseId);
    return mouse == nullptr || Lift(*mouse, TouchPhase::Ended);
}

bool InputState::Apply(const KeyEvent& event) {
    if (event.key == Key::None) {
        return true;
    }
    // Text and editing keys are read apart, so their order survives only in separate frames.
    if ((event.down && !typedText.empty()) || !Set(keys[static_cast<int>(event.key)], event.down)) {
        // After the text "ab", a Backspace going down waits a frame. The text is checked before
        // Set runs, so a refused key leaves its Switch untouched.
        return false;
    }
    if (event.down) {
        // A repeat changes no Switch but is listed all the same, which is how IsKeyTyped sees it.
        typedKeys.push_back(event.key);
    }
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    typedText += event.text;
    return true;
}

bool InputState::Apply(const ReleaseAllEvent& /*event*/) {
    // Waits while anything was pressed or landed in this frame. Past this check no pointer is in
    // Began, so no Lift below can refuse.
    const auto isPressed = [](const Switch& target) { return target.IsPressed(); };
    const auto hasLanded = [](const Touch& pointer) { return pointer.phase == TouchPhase::Began; };
    if (std::ranges::any_of(pointers, hasLanded) || std::ranges::any_of(buttons, isPressed) ||
        std::ranges::any_of(keys, isPressed)) {
        return false;
    }
    for (Touch& pointer : pointers) {
        Lift(pointer, TouchPhase::Canceled);
    }
    for (Switch& button : buttons) {
        button.held = false;
    }
    for (Switch& key : keys) {
        key.held = false;
    }
    return true;
}

bool InputState::Land(int id, Vec2 position) {
    if (const Touch* same = FindPointer(id)) {
        // A second landing of a finger that is down is dropped; one that lifted in this frame
        // waits until Age removes it.
        return !same->IsLifted();
    }
    // Only one pointer works the primary button: with finger 0 holding it, finger 1 joins the list
    // but leaves mousePosition alone. Set comes first, so a refusal changes nothing.
    if (!_primaryId) {
        if (!Set(Primary(), true)) {
            return false;
        }
        _primaryId = id;
        mousePosition = position;
    }
    pointers.push_back({.fingerId = id, .phase = TouchPhase::Began, .position = position});
    return true;
}

bool InputState::Move(Touch& pointer, Vec2 position) {
    if (position == pointer.position) {
        return true;
    }
    // A press and a release are each seen where they happened.
    if (pointer.phase == TouchPhase::Began || pointer.IsLifted()) {
        return false;
    }
    pointer.phase = TouchPhase::Moved;
    // Several moves can fit one frame, so they add up: x from 10 to 14 to 20 gives 4 + 6 = 10.
    pointer.delta += position - pointer.position;
    pointer.position = position;
    if (_primaryId == pointer.fingerId) {
        mousePosition = position;
    }
    return true;
}

bool InputState::Lift(Touch& pointer, TouchPhase phase) {
    if (pointer.phase == TouchPhase::Began) {
        return false;
    }
    // A cancel that follows a lift in the same frame keeps the phase Ended.
    if (!pointer.IsLifted()) {
        pointer.phase = phase;
    }
    if (_primaryId == pointer.fingerId) {
        _primaryId.reset();
        // Set is not needed: the holder landed in an earlier frame, so the press has been seen.
        Primary().held = false;
    }
    return true;
}

Touch* InputState::FindPointer(int id) {
    // The result points into the vector, so a landing or Age can invalidate it.
    const auto found = std::ranges::find(pointers, id, &Touch::fingerId);
    return found != pointers.end() ? &*found : nullptr;
}

}  // namespace engine
