#pragma once

#include "engine/core/Math.h"
#include "foundation/math/Vector3Extensions.h"

namespace foundation {

class Vector2Extensions {
public:
    using Vec2 = engine::Vec2;

    /// The point of the segment that is nearest to `point`.
    static Vec2 NearestPointStrict(Vec2 lineStart, Vec2 lineEnd, Vec2 point) {
        return Vec2(Vector3Extensions::NearestPointStrict({lineStart, 0.0f}, {lineEnd, 0.0f},
                                                          {point, 0.0f}));
    }

    static Vec2 Lerp(Vec2 v1, Vec2 v2, float value) {
        return value > 1.0f ? v2 : engine::Lerp(v1, v2, value);
    }
};

}  // namespace foundation
