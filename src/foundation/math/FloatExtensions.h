#pragma once

#include "engine/core/Math.h"

namespace foundation {

class FloatExtensions {
public:
    /// Equal but for rounding; so zero is near only to itself and the tiniest denormal values.
    static bool Approximately(float a, float other) { return engine::Approximately(a, other); }
    static bool Approximately(float x, float other, float delta) {
        return std::abs(x - other) < delta;
    }

    /// A bell: nearly 1 at distance 0, nearly 0 from `inRadius` on.
    static float GaussFalloff(float distance, float inRadius) {
        return engine::Clamp01(std::pow(360.0f, -std::pow(distance / inRadius, 2.5f) - 0.01f));
    }
};

}  // namespace foundation
