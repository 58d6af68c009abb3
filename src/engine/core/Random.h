#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A stream of random numbers that is the same on every platform for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// In 0..1.
    float Value();
    /// `min` is included and `max` is not; `min` when they are equal.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// The game's random source: `Random().Range(0, count)`. Draw in separate statements, since the
/// order in which a call's arguments are evaluated differs between compilers.
RandomStream& Random();

}  // namespace engine
