#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A span of time in ticks of 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A local date and time.
using WallTime = std::chrono::local_time<Ticks>;

/// The device's local date and time. It can jump, either way.
class WallClock {
public:
    static WallTime Now();

    /// Moves the clock as the game sees it.
    static void Shift(Ticks by);

    /// The saved form of a time: ticks since the start of year 1.
    static std::int64_t ToTicks(WallTime time);
    static WallTime FromTicks(std::int64_t ticks);
};

}  // namespace engine
