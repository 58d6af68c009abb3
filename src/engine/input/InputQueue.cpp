/*
 * Turns each call into an event at the back of InputState's queue and changes nothing else.
 * BeginFrame applies the events in order and stops at the first one that must wait, which is what
 * spreads a down and an up queued together over two frames.
 */
#include "engine/input/InputQueue.h"

#include "engine/input/internal/InputState.h"

namespace engine {

namespace {

template <class Event>
void Enqueue(Event event) {
    InputState::Get().queue.emplace_back(std::move(event));
}

}  // namespace

void InputQueue::TouchDown(int fingerId, Vec2 position) {
    Enqueue(InputState::TouchEvent{fingerId, TouchPhase::Began, position});
}

void InputQueue::TouchMove(int fingerId, Vec2 position) {
    Enqueue(InputState::TouchEvent{fingerId, TouchPhase::Moved, position});
}

void InputQueue::TouchUp(int fingerId) {
    // The position stays empty because a lift ignores it: the finger ends where it last was.
    Enqueue(InputState::TouchEvent{fingerId, TouchPhase::Ended, {}});
}

void InputQueue::Tap(Vec2 position, int fingerId) {
    TouchDown(fingerId, position);
    TouchUp(fingerId);
}

void InputQueue::MouseMove(Vec2 position) {
    Enqueue(InputState::MouseMoveEvent{position});
}

void InputQueue::MouseDown(MouseButton button) {
    Enqueue(InputState::MouseButtonEvent{button, true});
}

void InputQueue::MouseUp(MouseButton button) {
    Enqueue(InputState::MouseButtonEvent{button, false});
}

void InputQueue::KeyDown(Key key) {
    Enqueue(InputState::KeyEvent{key, true});
}

void InputQueue::KeyUp(Key key) {
    Enqueue(InputState::KeyEvent{key, false});
}

void InputQueue::KeyStroke(Key key) {
    KeyDown(key);
    // If the key was already down in an earlier frame, the down is only a repeat and this release
    // can take effect in the same frame.
    KeyUp(key);
}

void InputQueue::Text(std::string utf8) {
    Enqueue(InputState::TextEvent{std::move(utf8)});
}

void InputQueue::ReleaseAll() {
    Enqueue(InputState::ReleaseAllEvent{});
}

}  // namespace engine
