#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace foundation {

// Neither colour space keeps alpha: the colours they give are opaque. A grey has hue 0.

/// Hue in 0..360 degrees, saturation and value in 0..1. Whatever is set is clamped.
class HSV {
public:
    HSV() = default;
    HSV(float hue, float saturation, float value);

    static HSV FromColor(engine::Color color);
    engine::Color GetColor() const;

    float Hue() const { return _hue; }
    float Saturation() const { return _saturation; }
    float Value() const { return _value; }
    void SetHue(float hue) { _hue = engine::Clamp(hue, 0.0f, 360.0f); }
    void SetSaturation(float saturation) { _saturation = engine::Clamp01(saturation); }
    void SetValue(float value) { _value = engine::Clamp01(value); }

private:
    float _hue = 0.0f;
    float _saturation = 0.0f;
    float _value = 0.0f;
};

/// Hue, saturation and lightness, each in 0..1.
struct HSL {
    static HSL FromColor(engine::Color color);
    engine::Color ToColor() const;

    /// One channel, between its least `p` and its most `q`, at `t` turns round the hue circle.
    static float Hue2Rgb(float p, float q, float t);

    float H = 0.0f;
    float S = 0.0f;
    float L = 0.0f;
};

class ColorExtensions {
public:
    static HSV ToHsv(engine::Color color) { return HSV::FromColor(color); }
    static HSL ToHsl(engine::Color color) { return HSL::FromColor(color); }

    /// A vivid opaque colour with no channel below `minClamp`. `color` is not read.
    static engine::Color MakeRandomColor(engine::Color color, float minClamp);

    static engine::Color Lerp(engine::Color c1, engine::Color c2, float value) {
        return value > 1.0f ? c2 : engine::Lerp(c1, c2, value);
    }
};

}  // namespace foundation
