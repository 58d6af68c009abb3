#pragma once

#include "engine/scene/Transform.h"

namespace kit {

/// Places its object at a fixed offset: each axis's curve, read at that axis's cycle duration.
class AnimationCurvesMovement : public engine::Component {
public:
    static void Describe(engine::Type<AnimationCurvesMovement>& type);

    /// `position` is local; `delta` is the seconds since the last call.
    void MoveTo(engine::Vec3 position, float delta);
    /// A sine wave of that period over the time that MoveTo has counted.
    float Evaluate(float cycleDuration) const;

    float mCycleDurationX = 0.0f;
    float mCycleDurationY = 0.0f;
    float mCycleDurationZ = 0.0f;
    engine::Curve mCurveX;
    engine::Curve mCurveY;
    engine::Curve mCurveZ;

private:
    float _mElapsed = 0.0f;
};

}  // namespace kit
