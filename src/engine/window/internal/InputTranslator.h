#pragma once

#include <optional>
#include <vector>

#include "engine/window/internal/Display.h"

namespace engine {

/// Feeds InputQueue with SDL's touch, mouse and keyboard events.
class InputTranslator {
public:
    explicit InputTranslator(const Display& display) : _display(display) {}

    /// Passes over events of other kinds.
    void Translate(const SDL_Event& event);

private:
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    void TranslateButton(const SDL_MouseButtonEvent& event);
    void MoveMouse(int x, int y) const;

    const Display& _display;
    /// SDL's id of each finger that is down, by the small id that the game knows it by.
    std::vector<std::optional<SDL_FingerID>> _fingers;
};

}  // namespace engine
