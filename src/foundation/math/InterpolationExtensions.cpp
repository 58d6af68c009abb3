/*
 * Blends between two numbers, and finds where a number lies between two others. The clamped forms
 * limit their input and then mostly hand over to the unclamped ones, while the easing forms first
 * bend the share of the way and then blend with it. Nothing is stored between calls.
 */
#include "foundation/math/InterpolationExtensions.h"

#include "engine/core/Math.h"

namespace foundation {
namespace {

// Rises from 0 to 1 with no slope at either end: 0.25 gives 0.0625 * 2.5 = 0.15625.
float SCurve(float value) {
    return value * value * (3.0f - 2.0f * value);
}

}  // namespace

float InterpolationExtensions::Lerp(float from, float to, float value) {
    return value > 1.0f ? to : engine::Lerp(from, to, value);
}

float InterpolationExtensions::LerpUnclamped(float from, float to, float value) {
    // Weighing both bounds makes a value of 1 give exactly `to`, provided `from` is finite.
    return (1.0f - value) * from + to * value;
}

float InterpolationExtensions::InverseLerp(float from, float to, float value) {
    // In a falling range the ends change places: from 10 to 0, a value of 12 lies before the start
    // and gives 0.
    const bool rising = from < to;
    if (value < std::min(from, to)) {
        return rising ? 0.0f : 1.0f;
    }
    if (value > std::max(from, to)) {
        return rising ? 1.0f : 0.0f;
    }
    return InverseLerpUnclamped(from, to, value);
}

float InterpolationExtensions::InverseLerpUnclamped(float from, float to, float value) {
    return (value - from) / (to - from);
}

float InterpolationExtensions::SmoothStep(float from, float to, float value) {
    return SmoothStepUnclamped(from, to, engine::Clamp01(value));
}

float InterpolationExtensions::SmoothStepUnclamped(float from, float to, float value) {
    return LerpUnclamped(from, to, SCurve(value));
}

float InterpolationExtensions::SuperLerp(float from, float to, float from2, float to2,
                                         float value) {
    // The source range may fall, so its bounds are sorted before clamping.
    const float clamped = engine::Clamp(value, std::min(from2, to2), std::max(from2, to2));
    return SuperLerpUnclamped(from, to, from2, to2, clamped);
}

float InterpolationExtensions::SuperLerpUnclamped(float from, float to, float from2, float to2,
                                                  float value) {
    return from + (to - from) * (value - from2) / (to2 - from2);
}

float InterpolationExtensions::Hermite(float start, float end, float value) {
    return engine::Lerp(start, end, SCurve(value));
}

float InterpolationExtensions::Sinerp(float start, float end, float value) {
    return engine::Lerp(start, end, std::sin(value * engine::kPi * 0.5f));
}

float InterpolationExtensions::Coserp(float start, float end, float value) {
    return engine::Lerp(start, end, 1.0f - std::cos(value * engine::kPi * 0.5f));
}

float InterpolationExtensions::Berp(float start, float end, float value) {
    const float done = engine::Clamp01(value);
    const float left = 1.0f - done;
    // The swing fades with `left`, so at 1 the share is exactly 1 and the result lands on `end`.
    const float swing = std::sin(done * engine::kPi * (0.2f + 2.5f * done * done * done));
    const float share = (swing * std::pow(left, 2.2f) + done) * (1.0f + 1.2f * left);
    return engine::LerpUnclamped(start, end, share);
}

float InterpolationExtensions::Bounce(float x) {
    return std::abs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x));
}

float InterpolationExtensions::Clerp(float start, float end, float value) {
    float turn = end - start;
    // From 350 to 10 the turn is -340, which becomes 20, so half way gives 360. Only one full turn
    // is corrected, so the angles should be less than 540 apart.
    if (turn < -180.0f) {
        turn += 360.0f;
    } else if (turn > 180.0f) {
        turn -= 360.0f;
    }
    return start + turn * value;
}

bool InterpolationExtensions::Approx(float val, float about, float range) {
    return std::abs(val - about) < range;
}

}  // namespace foundation
