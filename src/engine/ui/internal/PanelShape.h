#pragma once

#include "engine/ui/internal/Painter.h"

namespace engine {

/// A rounded rectangle with a vertical gradient and a border. Lengths are canvas units.
struct PanelShape {
    Rect area;
    Color top;
    Color bottom;
    float radius = 0.0f;
    float border = 0.0f;
    Color borderColor;
    float softness = 0.0f;
};

/// Paints it as triangles, with a strip along each edge that fades over a pixel.
void PaintPanel(Painter& painter, const PanelShape& panel);

}  // namespace engine
