#pragma once

#include <span>

#include "Sound.h"

namespace synth {

struct Effect {
    const char* name;
    Sound (*make)();
    /// Of its loudest moment, below full scale. What is heard often is quieter.
    double decibels;
};

/// Those with a pitch keep to the music's scale.
std::span<const Effect> Effects();

}  // namespace synth
