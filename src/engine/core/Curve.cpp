#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Constant(float value) {
    return {{{0.0f, value}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // A Hermite segment, written as the straight line plus a bend that is zero when the slopes are.
    const float bend =
        (from.outSlope * span - rise) * (1.0f - t) - (next->inSlope * span - rise) * t;
    return from.value + rise * t + bend * t * (1.0f - t);
}

}  // namespace engine
