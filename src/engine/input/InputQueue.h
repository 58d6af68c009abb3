#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

/// The one way into Input, for the window, scripts and tests alike.
///
/// What is queued shows at the start of the next frame, in order. A finger, button or key changes
/// at most once a frame and the rest of the queue waits, so even the briefest tap is seen as a
/// press in one frame and a release in the next. Positions are pixels from the bottom left.
class InputQueue {
public:
    /// `fingerId` is 0 or more.
    static void TouchDown(int fingerId, Vec2 position);
    static void TouchMove(int fingerId, Vec2 position);
    static void TouchUp(int fingerId);
    /// A touch that takes two frames: down, then up.
    static void Tap(Vec2 position, int fingerId = 0);

    static void MouseMove(Vec2 position);
    static void MouseDown(MouseButton button = MouseButton::Primary);
    static void MouseUp(MouseButton button = MouseButton::Primary);

    /// For a key that is already down, this is a repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    /// Down, then up.
    static void KeyStroke(Key key);
    static void Text(std::string utf8);

    /// Cancels every touch and lets go of every button and key, as when the window loses the focus.
    static void ReleaseAll();
};

}  // namespace engine
