/*
 * Names three comparisons of two wall-clock times, each of which passes straight to the matching
 * operator of engine::WallTime.
 */
#pragma once

#include "engine/time/WallClock.h"

namespace foundation {

class DateTimeExtensions {
public:
    static bool IsEarlierThan(engine::WallTime a, engine::WallTime b) { return a < b; }
    static bool IsLaterThan(engine::WallTime a, engine::WallTime b) { return a > b; }
    static bool IsTheSameAs(engine::WallTime a, engine::WallTime b) { return a == b; }
};

}  // namespace foundation
