/*
 * Holds plain settings for motion: two speeds and, in the extended type, the axes to follow.
 */
#pragma once

#include "combat/motion/Axis.h"
#include "engine/data/Type.h"

namespace combat {

struct MotionParameters {
    static void Describe(engine::Type<MotionParameters>& type);

    float MovementSpeed = 4.0f;  ///< Metres a second.
    float RotationSpeed = 1.0f;
};

class ExtendedMotionParameters : public MotionParameters {
public:
    static void Describe(engine::Type<ExtendedMotionParameters>& type);

    Axis FollowAxis() const { return _followAxis; }

private:
    // TopDown is X and Z, so by default ToMovementAxis turns (3, 2, 5) into (3, 0, 5).
    Axis _followAxis = Axis::TopDown;
};

}  // namespace combat
