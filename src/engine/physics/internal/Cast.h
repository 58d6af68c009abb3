#pragma once

#include <optional>

#include "engine/physics/internal/Fixture.h"

namespace engine::physics {

/// A sweep through the world, to be tried on one collider after another. It may be endless.
class Cast {
public:
    explicit Cast(const Sweep& sweep) : _sweep(sweep), _start(sweep.mover.WorldBounds()) {}

    std::optional<Impact> Against(Fixture& fixture) const;

    /// From now on only what is at most that far counts.
    void ShortenTo(float length) { _sweep.length = length; }

private:
    Sweep _sweep;
    Bounds _start;
};

}  // namespace engine::physics
