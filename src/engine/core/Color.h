/*
 * A plain colour value with channel-by-channel arithmetic and a few constants. Nothing here
 * clamps, so results can leave 0..1, and alpha goes through the same arithmetic as the rest.
 */
#pragma once

namespace engine {

/// A colour as a designer picks it (sRGB), each channel 0..1; alpha is not premultiplied.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Two opaque colours differ by alpha 0, so a difference is a step to scale and add back.
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha too: kWhite * 0.5f is grey at half alpha.
    friend constexpr Color operator*(Color x, float k) {
        return {x.r * k, x.g * k, x.b * k, x.a * k};
    }
};

inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace engine
