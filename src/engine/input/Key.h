/*
 * Numbers the keys and mouse buttons and lists their names. InputState uses the values as indices
 * into arrays sized by EnumMembers, so they must count up from zero without gaps.
 */
#pragma once

#include "engine/core/Enum.h"

namespace engine {

// clang-format off
/// A key by its place on the keyboard, whatever the layout prints on it.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // Digit0 comes last, so arithmetic works for 1 to 9 only: Digit1 plus 3 is Digit4, but Digit1
    // minus 1 is Z.
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, Escape, Backspace, Tab, Space, Backquote, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// A member added to the enum must be added here too, in the same place.
ENGINE_ENUM_NAMES(Key,
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Return, Escape, Backspace, Tab, Space, Backquote, Delete, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt)
// clang-format on

enum class MouseButton { Primary, Secondary, Middle };
ENGINE_ENUM_NAMES(MouseButton, Primary, Secondary, Middle)

}  // namespace engine
