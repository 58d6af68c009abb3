#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, in every frame from the one it lands in to the one it lifts in.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the frame before.

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player's hands do in this frame; InputQueue feeds it.
///
/// "Pressed" and "released" hold for one frame, and never both in the same one. "Held" holds from
/// the frame of the press to the one before the release.
class Input {
public:
    /// The fingerId that stands for the mouse among the Pointers.
    static constexpr int kMouseId = -1;

    /// The fingers, oldest first. The mouse is never among them.
    static std::span<const Touch> Touches();
    /// The fingers and, while its own primary button is down, the mouse: each press exactly once.
    static std::span<const Touch> Pointers();

    /// Switched off, a finger that lands beside another is not reported at all.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // A finger that lands while the primary button is up also works that button, and moves the
    // mouse position, until it lifts.
    static bool IsMousePressed(MouseButton button = MouseButton::Primary);
    static bool IsMouseHeld(MouseButton button = MouseButton::Primary);
    static bool IsMouseReleased(MouseButton button = MouseButton::Primary);
    /// Pixels from the bottom left.
    static Vec2 MousePosition();

    static bool IsKeyPressed(Key key);
    static bool IsKeyHeld(Key key);
    static bool IsKeyReleased(Key key);
    /// Pressed in this frame, or repeating because it is held: for editing text.
    static bool IsKeyTyped(Key key);
    /// The UTF-8 text typed in this frame.
    static std::string_view TypedText();

    // The named buttons of the asset "Input". A name that it lacks throws std::invalid_argument.
    static bool IsButtonPressed(std::string_view name);
    static bool IsButtonHeld(std::string_view name);
    static bool IsButtonReleased(std::string_view name);
};

}  // namespace engine
