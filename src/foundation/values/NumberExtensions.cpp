/*
 * Wraps numbers into ranges, raises them to whole powers, takes a sign and puts a time into words.
 * Bad arguments throw before a result is formed, and one Power template serves int, float and
 * double.
 */
#include "foundation/values/NumberExtensions.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

namespace foundation {
namespace {

template <class T>
T Power(T base, int exponent) {
    if (exponent < 0) {
        throw std::out_of_range("exponent: must be at least 0");
    }
    // An exponent of 0 gives 1 for any base.
    T product = 1;
    for (int count = 0; count < exponent; ++count) {
        product *= base;
    }
    return product;
}

std::string Counted(int count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

}  // namespace

float NumberExtensions::CapRange(float value, float max) {
    // The negated test refuses not-a-number too.
    if (!(max > 0.0f)) {
        throw std::invalid_argument("max must be positive");
    }
    const float rest = std::fmod(value, max);
    // The remainder has the sign of value, so with max 360, -30 becomes 330. A positive multiple
    // such as 720 gives 360, while 0 stays 0.
    return rest < 0.0f || (rest == 0.0f && value > 0.0f) ? rest + max : rest;
}

int NumberExtensions::CapRange(int value, int max, int min) {
    if (max < min) {
        throw std::invalid_argument("max must be greater than or equal to min");
    }
    // 64 bits are needed because the full int range has more values than an int can hold. For -1
    // in 0..3 the range is 4, and the rest of -1 becomes 3.
    const std::int64_t range = std::int64_t{max} - min + 1;
    const std::int64_t rest = (std::int64_t{value} - min) % range;
    return static_cast<int>(min + (rest < 0 ? rest + range : rest));
}

int NumberExtensions::ToThePowerOf(int base, int exponent) {
    // Unsigned arithmetic wraps, where signed overflow would be undefined.
    return static_cast<int>(Power(static_cast<unsigned>(base), exponent));
}

float NumberExtensions::ToThePowerOf(float base, int exponent) {
    return Power(base, exponent);
}

double NumberExtensions::ToThePowerOf(double base, int exponent) {
    return Power(base, exponent);
}

double NumberExtensions::Sign(double value) {
    if (std::isnan(value)) {
        throw std::domain_error("not-a-number has no sign");
    }
    return value == 0.0 ? 0.0 : std::copysign(1.0, value);
}

std::string IntExtensions::ConvertSeconds(int time) {
    if (time < 0) {
        throw std::out_of_range("time: must be at least 0");
    }
    const int minutes = time / 60;
    const int seconds = time % 60;
    if (minutes == 0) {
        return Counted(seconds, "second");
    }
    // Zero seconds are left out here: 120 gives "2 minutes", while 0 gives "0 seconds" above.
    return Counted(minutes, "minute") + (seconds > 0 ? " " + Counted(seconds, "second") : "");
}

}  // namespace foundation
