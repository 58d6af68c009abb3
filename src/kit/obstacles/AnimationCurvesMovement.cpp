/*
 * MoveTo puts the object at the given local position plus an offset read from three curves. It
 * also adds up the time passed in, which only Evaluate uses.
 */
#include "kit/obstacles/AnimationCurvesMovement.h"

#include <cmath>

#include "engine/core/Log.h"

namespace kit {

void AnimationCurvesMovement::Describe(engine::Type<AnimationCurvesMovement>& type) {
    type.Field("mCycleDurationX", &AnimationCurvesMovement::mCycleDurationX);
    type.Field("mCycleDurationY", &AnimationCurvesMovement::mCycleDurationY);
    type.Field("mCycleDurationZ", &AnimationCurvesMovement::mCycleDurationZ);
    type.Field("mCurveX", &AnimationCurvesMovement::mCurveX);
    type.Field("mCurveY", &AnimationCurvesMovement::mCurveY);
    type.Field("mCurveZ", &AnimationCurvesMovement::mCurveZ);
}

void AnimationCurvesMovement::MoveTo(engine::Vec3 position, float delta) {
    engine::Log::Info("activated");
    _mElapsed += delta;
    const engine::Vec3 offset(mCurveX.Evaluate(mCycleDurationX), mCurveY.Evaluate(mCycleDurationY),
                              mCurveZ.Evaluate(mCycleDurationZ));
    // Set from the caller's position, not the current one, so offsets do not add up over calls.
    GetTransform().SetLocalPosition(position + offset);
}

float AnimationCurvesMovement::Evaluate(float cycleDuration) const {
    // With a duration of 4 it is 1 after one second and -1 after three. The duration must not be
    // zero.
    return std::sin(2.0f * engine::kPi * _mElapsed / cycleDuration);
}

}  // namespace kit
