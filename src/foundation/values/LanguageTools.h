#pragma once

#include "engine/core/Enum.h"

namespace foundation {

/// Tests on enumerations of bits.
class LanguageTools {
public:
    /// Whether `value` holds every bit of `flag`.
    template <class Enum>
    static constexpr bool IsFlagSet(Enum value, Enum flag) {
        return engine::HasFlags(value, flag);
    }

    /// The same test as a function.
    template <class Enum>
    static constexpr auto GenerateHasFlag() {
        return &IsFlagSet<Enum>;
    }
};

}  // namespace foundation
