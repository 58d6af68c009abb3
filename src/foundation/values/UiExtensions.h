/*
 * Gives shorthands for UI elements: changing a graphic's alpha through a copy of its present
 * colour, and moving a scrollbar to value 0 or 1.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace foundation {

class GraphicExtensions {
public:
    static void SetAlpha(engine::Graphic& graphic, float alpha) {
        graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
    }
};

class ScrollbarExtensions {
public:
    static void ScrollToStart(engine::Scrollbar& scrollbar) { scrollbar.SetValue(0.0f); }
    static void ScrollToEnd(engine::Scrollbar& scrollbar) { scrollbar.SetValue(1.0f); }
};

}  // namespace foundation
