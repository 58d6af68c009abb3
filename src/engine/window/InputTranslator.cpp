/*
 * Turns SDL events into InputQueue calls, with positions in the display's pixels and y counted up
 * from the bottom, where SDL counts down from the top. Translate picks by event type: fingers,
 * buttons and motion pass through helpers that convert coordinates, and keys go through a table of
 * scancode runs. The only state kept between events is the list of finger slots, which gives a
 * finger a small id that stays its own until it lifts.
 */
#include "engine/window/internal/InputTranslator.h"

#include <algorithm>

#include "engine/input/InputQueue.h"

namespace engine {

namespace {

/// Scancodes that follow one another as the keys from `key` on do.
struct KeyRun {
    Key key;
    SDL_Scancode first;
    SDL_Scancode last = first;
};

// A run of several keys works only while Key lists them in SDL's order. SDL puts 0 after 9, so the
// digits start at 1 and end at 0.
constexpr KeyRun kKeyRuns[] = {
    {Key::A, SDL_SCANCODE_A, SDL_SCANCODE_Z},
    {Key::Digit1, SDL_SCANCODE_1, SDL_SCANCODE_0},
    {Key::F1, SDL_SCANCODE_F1, SDL_SCANCODE_F12},
    {Key::Return, SDL_SCANCODE_RETURN},
    {Key::Return, SDL_SCANCODE_KP_ENTER},
    {Key::Escape, SDL_SCANCODE_ESCAPE},
    {Key::Backspace, SDL_SCANCODE_BACKSPACE},
    {Key::Tab, SDL_SCANCODE_TAB},
    {Key::Space, SDL_SCANCODE_SPACE},
    {Key::Backquote, SDL_SCANCODE_GRAVE},
    {Key::Delete, SDL_SCANCODE_DELETE},
    {Key::Home, SDL_SCANCODE_HOME},
    {Key::End, SDL_SCANCODE_END},
    {Key::PageUp, SDL_SCANCODE_PAGEUP},
    {Key::PageDown, SDL_SCANCODE_PAGEDOWN},
    {Key::LeftArrow, SDL_SCANCODE_LEFT},
    {Key::RightArrow, SDL_SCANCODE_RIGHT},
    {Key::UpArrow, SDL_SCANCODE_UP},
    {Key::DownArrow, SDL_SCANCODE_DOWN},
    {Key::LeftShift, SDL_SCANCODE_LSHIFT},
    {Key::RightShift, SDL_SCANCODE_RSHIFT},
    {Key::LeftControl, SDL_SCANCODE_LCTRL},
    {Key::RightControl, SDL_SCANCODE_RCTRL},
    {Key::LeftAlt, SDL_SCANCODE_LALT},
    {Key::RightAlt, SDL_SCANCODE_RALT},
};

// Adds the scancode's distance from the start of its run to the run's first key: SDL_SCANCODE_C
// lies 2 past A, so it gives Key::A + 2. A scancode in no run gives Key::None, which Translate
// still passes on.
Key KeyOf(SDL_Scancode code) {
    for (const KeyRun& run : kKeyRuns) {
        if (code >= run.first && code <= run.last) {
            return static_cast<Key>(static_cast<int>(run.key) + (code - run.first));
        }
    }
    return Key::None;
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Primary;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Secondary;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            // Further buttons, such as those on the side of a mouse, have no counterpart, and
            // TranslateButton drops them.
            return std::nullopt;
    }
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event.tfinger);
            break;
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button);
            break;
        case SDL_KEYDOWN:
            InputQueue::KeyDown(KeyOf(event.key.keysym.scancode));
            break;
        case SDL_KEYUP:
            InputQueue::KeyUp(KeyOf(event.key.keysym.scancode));
            break;
        case SDL_TEXTINPUT:
            InputQueue::Text(event.text.text);
            break;
        default:
            break;
    }
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but speaks through the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // A known finger keeps its slot, and a new one takes the first empty slot or, failing that,
    // one added at the end. With two fingers in slots 0 and 1, lifting the first empties slot 0
    // for the next finger, while the other is still 1.
    auto slot = std::find(_fingers.begin(), _fingers.end(), event.fingerId);
    if (slot == _fingers.end()) {
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    }
    if (slot == _fingers.end()) {
        // Growing the vector can move its storage, so the iterator has to be taken anew from
        // emplace.
        slot = _fingers.emplace(slot);
    }
    *slot = event.fingerId;

    const auto id = static_cast<int>(slot - _fingers.begin());
    // SDL gives a finger's place as a share of the window: (0.25, 0.25) on 1080 by 1920 pixels
    // becomes (270, 1440).
    const Vec2 position = Vec2(event.x, 1.0f - event.y) * Vec2(_display.PixelSize());
    if (event.type == SDL_FINGERDOWN) {
        InputQueue::TouchDown(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        InputQueue::TouchMove(id, position);
    } else {
        InputQueue::TouchUp(id);
        // Emptied and not erased, since erasing would shift the ids of the fingers after it.
        slot->reset();
    }
}

void InputTranslator::TranslateButton(const SDL_MouseButtonEvent& event) {
    const std::optional<MouseButton> button = ButtonOf(event.button);
    if (!button) {
        return;
    }
    // Moves first, so that the press or release counts where it happened even if no motion event
    // came before it.
    MoveMouse(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        InputQueue::MouseDown(*button);
    } else {
        InputQueue::MouseUp(*button);
    }
}

void InputTranslator::MoveMouse(int x, int y) const {
    // The middle of the point, so that no click lies on the line between the screen's halves.
    const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(_display.PointSize());
    // With 400 points across 800 pixels, x = 199 lands on 399 and x = 200 on 401, either side of
    // the middle at 400.
    InputQueue::MouseMove(Vec2(share.x, 1.0f - share.y) * Vec2(_display.PixelSize()));
}

}  // namespace engine
