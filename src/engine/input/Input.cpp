/*
 * Answers the game's questions from the state that InputState::BeginFrame last brought up to date;
 * only SetMultiTouchEnabled changes it. Mouse buttons, keys and named buttons each go through a
 * StateOf overload that yields a Switch, whose held and wasHeld give pressed, held and released.
 * The spans and the typed text are views into that state, so they must not be kept past the frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputSettings.h"
#include "engine/input/internal/InputState.h"

namespace engine {

namespace {

// A number in data can stand for a key that does not exist, so these look before they read.
Switch StateOf(MouseButton button) {
    // A number past the last button throws std::out_of_range, and so does a negative one, which
    // the cast turns into a huge index.
    return InputState::Get().buttons.at(static_cast<std::size_t>(button));
}

Switch StateOf(Key key) {
    return InputState::Get().keys.at(static_cast<std::size_t>(key));
}

// Merges the sources first and looks for edges after. With A and B bound, pressing B while A stays
// held leaves held and wasHeld both true, so there is no second press, and the release comes when
// the last of them is let go.
Switch StateOf(std::string_view buttonName) {
    const ButtonBinding& binding = InputSettings::Button(buttonName);
    Switch combined;
    const auto include = [&combined](auto source) {
        const Switch state = StateOf(source);
        combined.held |= state.held;
        combined.wasHeld |= state.wasHeld;
    };
    std::ranges::for_each(binding.keys, include);
    std::ranges::for_each(binding.mouse, include);
    return combined;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return InputState::Get().touches;
}

std::span<const Touch> Input::Pointers() {
    return InputState::Get().pointers;
}

bool Input::IsMultiTouchEnabled() {
    return InputState::Get().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Read only when a finger lands, so fingers that are already down stay.
    InputState::Get().multiTouch = enabled;
}

bool Input::IsMousePressed(MouseButton button) {
    return StateOf(button).IsPressed();
}

bool Input::IsMouseHeld(MouseButton button) {
    return StateOf(button).held;
}

bool Input::IsMouseReleased(MouseButton button) {
    return StateOf(button).IsReleased();
}

Vec2 Input::MousePosition() {
    return InputState::Get().mousePosition;
}

bool Input::IsKeyPressed(Key key) {
    return StateOf(key).IsPressed();
}

bool Input::IsKeyHeld(Key key) {
    return StateOf(key).held;
}

bool Input::IsKeyReleased(Key key) {
    return StateOf(key).IsReleased();
}

bool Input::IsKeyTyped(Key key) {
    return std::ranges::count(InputState::Get().typedKeys, key) > 0;
}

std::string_view Input::TypedText() {
    return InputState::Get().typedText;
}

bool Input::IsButtonPressed(std::string_view name) {
    return StateOf(name).IsPressed();
}

bool Input::IsButtonHeld(std::string_view name) {
    return StateOf(name).held;
}

bool Input::IsButtonReleased(std::string_view name) {
    return StateOf(name).IsReleased();
}

}  // namespace engine
