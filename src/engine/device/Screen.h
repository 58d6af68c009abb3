#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The surface that the game is shown on, in pixels. Positions on it start at the bottom left.
/// It has a size with no window too.
class Screen {
public:
    static constexpr Vec2Int kDefaultSize{540, 960};

    static Vec2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    /// For whoever runs the engine, between frames. Each side is at least one pixel.
    static void SetSize(Vec2Int size);
};

}  // namespace engine
