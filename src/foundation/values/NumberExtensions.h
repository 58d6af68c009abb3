#pragma once

#include <cmath>
#include <string>

#include "engine/core/Math.h"

namespace foundation {

class NumberExtensions {
public:
    /// Wraps into 0..max, both included. Throws unless `max` is positive.
    static float CapRange(float value, float max);
    /// Wraps into min..max, both included. Throws when `max` is below `min`.
    static int CapRange(int value, int max, int min = 0);

    /// The upper bound is tested first.
    template <class T>
    static T Clamp(T value, T minInclusive, T maxInclusive) {
        return value > maxInclusive ? maxInclusive : std::max(value, minInclusive);
    }

    /// Not-a-number counts as between.
    template <class T>
    static bool IsBetween(T value, T minInclusive, T maxInclusive) {
        return !(value < minInclusive || value > maxInclusive);
    }

    static bool IsEven(int value) { return value % 2 == 0; }
    static bool IsOdd(int value) { return !IsEven(value); }

    // A negative whole exponent throws. An int wraps on overflow.
    static int ToThePowerOf(int base, int exponent);
    static float ToThePowerOf(float base, int exponent);
    static double ToThePowerOf(double base, int exponent);
    static float ToThePowerOf(float base, float exponent) { return std::pow(base, exponent); }
    static double ToThePowerOf(double base, double exponent) { return std::pow(base, exponent); }

    /// The margin itself counts as close.
    template <std::floating_point T>
    static bool IsPrettyCloseTo(T number1, T number2, T margin) {
        return std::abs(number1 - number2) <= margin;
    }

    template <std::floating_point T>
    static T AbsoluteValue(T value) {
        return std::abs(value);
    }

    /// 1 for zero.
    static float Sign(float value) { return engine::Sign(value); }
    /// 0 for zero. Throws for not-a-number.
    static double Sign(double value);

    /// Halves go to the even neighbour.
    static int RoundToInt(float value) { return engine::RoundToInt(value); }
};

class IntExtensions {
public:
    /// "2 minutes 1 second"; hours are not formed. Throws for a negative time.
    static std::string ConvertSeconds(int time);
};

}  // namespace foundation
