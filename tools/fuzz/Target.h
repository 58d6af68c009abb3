#pragma once

#include <string_view>

#include "support/World.h"

namespace fuzz {

/// Each target's one function. It must come back, whatever the input: an error that is thrown to a
/// caller who expects it, or logged, is a right answer.
void Try(std::string_view input);

/// A world that is replaced after `inputsEach` inputs, so that what they leave behind stays small.
/// `prepare` runs on each new one.
test::World& SharedWorld(int inputsEach, void (*prepare)(test::World&) = nullptr);

}  // namespace fuzz
