#pragma once

#include "engine/core/Math.h"

namespace foundation {

/// Rounding to multiples of a step.
class RoundingExtensions {
public:
    /// An exact half goes to the even multiple.
    static float RoundTo(float value, float nearest);
    static engine::Vec3 RoundTo(engine::Vec3 vector, float nearest);
    /// Rounds each of the rotation's Euler angles.
    static engine::Quat RoundTo(engine::Quat rotation, float nearestDegree);

    static float RoundUpTo(float value, float nearest);
};

}  // namespace foundation
