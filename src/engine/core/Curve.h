#pragma once

#include <vector>

namespace engine {

/// A value over time: a cubic through its keys, level before the first and after the last.
///
/// In data, a list of keys in order of time. `[time, value]` runs straight to its neighbours;
/// `[time, value, slope]` and `[time, value, inSlope, outSlope]` bend. A lone number is a constant.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    static Curve Constant(float value);

    /// 0 when there are no keys.
    float Evaluate(float time) const;
    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    std::vector<Key> keys;
};

}  // namespace engine
