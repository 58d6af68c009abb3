#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace meta {

/// The int nearest to a sum that was worked out in 64 bits.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace meta
