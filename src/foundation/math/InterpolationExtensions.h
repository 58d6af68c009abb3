#pragma once

namespace foundation {

/// Ways from one number to another. `value` is the share of the way, 0..1, unless said. Bounds that
/// are equal give not-a-number where they are divided by.
class InterpolationExtensions {
public:
    static float Lerp(float from, float to, float value);
    static float LerpUnclamped(float from, float to, float value);

    /// The share of the way at which `value` lies.
    static float InverseLerp(float from, float to, float value);
    static float InverseLerpUnclamped(float from, float to, float value);

    static float SmoothStep(float from, float to, float value);
    static float SmoothStepUnclamped(float from, float to, float value);

    /// Maps `value` from the range from2..to2 onto from..to.
    static float SuperLerp(float from, float to, float from2, float to2, float value);
    static float SuperLerpUnclamped(float from, float to, float from2, float to2, float value);

    /// Eases in and out.
    static float Hermite(float start, float end, float value);
    /// Eases out.
    static float Sinerp(float start, float end, float value);
    /// Eases in.
    static float Coserp(float start, float end, float value);
    /// Overshoots the end and settles back.
    static float Berp(float start, float end, float value);
    /// The height of a ball whose bounces die out at 1.
    static float Bounce(float x);
    /// Between two angles, the shorter way round. The result is not wrapped into 0..360.
    static float Clerp(float start, float end, float value);

    /// Whether `val` is less than `range` away from `about`.
    static bool Approx(float val, float about, float range);
};

}  // namespace foundation
