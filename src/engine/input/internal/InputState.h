#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

/// A key or a button over this frame and the one before.
struct Switch {
    bool IsPressed() const { return held && !wasHeld; }
    bool IsReleased() const { return !held && wasHeld; }
    bool HasChanged() const { return held != wasHeld; }

    bool held = false;
    bool wasHeld = false;
};

/// What InputQueue writes and Input reads.
class InputState {
public:
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };
    struct MouseMoveEvent {
        Vec2 position;
    };
    struct MouseButtonEvent {
        MouseButton button;
        bool down;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct TextEvent {
        std::string text;
    };
    struct ReleaseAllEvent {};

    using QueuedEvent = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, KeyEvent,
                                     TextEvent, ReleaseAllEvent>;

    static InputState& Get();

    /// Ages the last frame's state, then takes as much of the queue as fits one frame.
    void BeginFrame();

    std::vector<QueuedEvent> queue;

    /// The fingers and the mouse, oldest first.
    std::vector<Touch> pointers;
    std::vector<Touch> touches;
    bool multiTouch = true;

    Vec2 mousePosition;
    std::array<Switch, EnumMembers<MouseButton>().size()> buttons;

    std::array<Switch, EnumMembers<Key>().size()> keys;
    std::vector<Key> typedKeys;
    std::string typedText;

private:
    void Age();

    // Each gives false, having changed nothing, when the event must wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const ReleaseAllEvent& event);
    bool Land(int id, Vec2 position);
    bool Move(Touch& pointer, Vec2 position);
    bool Lift(Touch& pointer, TouchPhase phase);

    Touch* FindPointer(int id);
    Switch& Primary() { return buttons[static_cast<int>(MouseButton::Primary)]; }

    /// The finger, or the mouse, that holds the primary button.
    std::optional<int> _primaryId;
    /// Where the mouse itself is; a finger does not move it.
    Vec2 _cursor;
};

}  // namespace engine
