#pragma once

#include <cmath>

namespace engine {

/// The share of a gap to close in `delta` seconds so that a hundredth is left after `damping`
/// seconds, at any frame rate. All of it with no damping.
inline float DampedShare(float damping, float delta) {
    return damping > 0.0f ? 1.0f - std::pow(0.01f, delta / damping) : 1.0f;
}

}  // namespace engine
