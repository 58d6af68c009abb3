/*
 * Converts colours to HSV and HSL and back, and draws random colours. Both FromColor methods start
 * from a Spread, which holds the extremes of the channels and the hue in sixths, and then scale
 * that hue to their own range.
 */
#include "foundation/values/ColorExtensions.h"

#include "engine/core/Random.h"

namespace foundation {
namespace {

using engine::Color;

/// What both colour spaces read from a colour.
struct Spread {
    explicit Spread(Color color)
        : max(std::max({color.r, color.g, color.b})), min(std::min({color.r, color.g, color.b})) {
        // Nearly equal channels count as grey: chroma and hue stay 0, and nothing is divided by a
        // tiny difference.
        if (engine::Approximately(max, min)) {
            return;
        }
        chroma = max - min;
        if (color.r == max) {
            // Adding 6 keeps the hue from going negative. Red 1, green 0, blue 0.5 gives -0.5 + 6
            // = 5.5 sixths, or 330 degrees.
            sixths = (color.g - color.b) / chroma + (color.g < color.b ? 6.0f : 0.0f);
        } else if (color.g == max) {
            sixths = (color.b - color.r) / chroma + 2.0f;
        } else {
            sixths = (color.r - color.g) / chroma + 4.0f;
        }
    }

    float max;
    float min;
    float chroma = 0.0f;
    float sixths = 0.0f;  ///< The hue, in sixths of the circle.
};

}  // namespace

HSV::HSV(float hue, float saturation, float value) {
    SetHue(hue);
    SetSaturation(saturation);
    SetValue(value);
}

HSV HSV::FromColor(Color color) {
    const Spread spread(color);
    // Black would otherwise divide by zero.
    const float saturation = spread.max == 0.0f ? 0.0f : spread.chroma / spread.max;
    return {60.0f * spread.sixths, saturation, spread.max};
}

Color HSV::GetColor() const {
    const float sixths = _hue / 60.0f;
    // A hue of 210 gives 3.5, so sector 3 and 0.5 into it. At full saturation and value that is
    // red 0, green 0.5, blue 1.
    const int sector = engine::FloorToInt(sixths);
    const float into = sixths - static_cast<float>(sector);
    const float most = _value;
    const float least = _value * (1.0f - _saturation);
    const float falling = _value * (1.0f - _saturation * into);
    const float rising = _value * (1.0f - _saturation * (1.0f - into));
    const Color bySector[] = {{most, rising, least}, {falling, most, least},
                              {least, most, rising}, {least, falling, most},
                              {rising, least, most}, {most, least, falling}};
    // A hue of 360 is allowed and gives sector 6, which must wrap to 0.
    return bySector[sector % 6];
}

HSL HSL::FromColor(Color color) {
    const Spread spread(color);
    const float sum = spread.max + spread.min;
    const float lightness = sum * 0.5f;
    if (spread.chroma == 0.0f) {
        return {0.0f, 0.0f, lightness};
    }
    // For channels 1, 0.5, 0.5 the sum is 1.5 and the lightness 0.75, so the saturation is 0.5 /
    // (2 - 1.5) = 1.
    return {spread.sixths / 6.0f, spread.chroma / (lightness > 0.5f ? 2.0f - sum : sum), lightness};
}

Color HSL::ToColor() const {
    const float most = L < 0.5f ? L * (1.0f + S) : L + S - L * S;
    const float least = 2.0f * L - most;
    return {Hue2Rgb(least, most, H + 1.0f / 3.0f), Hue2Rgb(least, most, H),
            Hue2Rgb(least, most, H - 1.0f / 3.0f)};
}

float HSL::Hue2Rgb(float p, float q, float t) {
    // The shift by a third leaves the range by less than one turn, so one correction is enough.
    if (t < 0.0f) {
        t += 1.0f;
    } else if (t > 1.0f) {
        t -= 1.0f;
    }
    if (t < 1.0f / 6.0f) {
        return p + (q - p) * 6.0f * t;
    }
    if (t < 0.5f) {
        return q;
    }
    return t < 2.0f / 3.0f ? p + (q - p) * (2.0f / 3.0f - t) * 6.0f : p;
}

Color ColorExtensions::MakeRandomColor(Color /*color*/, float minClamp) {
    // Scaling pushes most draws to a bound. With minClamp 0.2, a draw of (0.8, -0.6, 0) becomes
    // (2.4, -1.8, 0) and then (1, 0.2, 0.2).
    const engine::Vec3 drawn = engine::Random().OnUnitSphere() * 3.0f;
    return {engine::Clamp(drawn.x, minClamp, 1.0f), engine::Clamp(drawn.y, minClamp, 1.0f),
            engine::Clamp(drawn.z, minClamp, 1.0f)};
}

}  // namespace foundation
