#pragma once

#include <vector>

#include "engine/data/Codec.h"

namespace engine {

/// A colour over 0..1. In data: one colour, or a list of colours that are spread evenly, any of
/// which may be written `[time, colour]`.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };

    /// White when there are no keys.
    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

ENGINE_PLAIN_CODEC(ColorGradient);

}  // namespace engine
