#pragma once

#include "engine/core/Math.h"

namespace foundation {

/// Points on the line through two 2D or 3D points, which may lie beyond either.
class GeometryUtils {
public:
    /// Not a number when the two points are the same.
    template <class Vector>
    static Vector FindPointInLineAtDistance(Vector a, Vector b, float newDistance) {
        return a + (b - a) * newDistance / glm::distance(a, b);
    }

    /// `percentValue` is 0 at `a` and 1 at `b`.
    template <class Vector>
    static Vector FindPointInLineAtPercent(Vector a, Vector b, float percentValue) {
        return engine::LerpUnclamped(a, b, percentValue);
    }
};

}  // namespace foundation
