/*
 * Tells local time from the device, or from a simulated start that advances with real time, not
 * scaled game time. The shift is added to both, and ToTicks and FromTicks convert without it.
 */
#include "engine/time/WallClock.h"

#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Global.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr WallTime kStartOfYearOne = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

Global<Ticks> shift;

WallTime DeviceTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adds the local offset from UTC, so 12:00 UTC at +2 hours reads 14:00.
    return WallTime(std::chrono::floor<Ticks>(now.time_since_epoch())) +
           std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

WallTime WallClock::Now() {
    if (const std::optional<WallTime>& start = Application::Options().simulatedClock) {
        const std::chrono::duration<double> elapsed(Time::RealNow());
        return *start + std::chrono::round<Ticks>(elapsed) + *shift;
    }
    return DeviceTime() + *shift;
}

void WallClock::Shift(Ticks by) {
    *shift += by;
}

std::int64_t WallClock::ToTicks(WallTime time) {
    // Midnight on the second day of year 1 gives 864,000,000,000.
    return (time - kStartOfYearOne).count();
}

WallTime WallClock::FromTicks(std::int64_t ticks) {
    return kStartOfYearOne + Ticks(ticks);
}

}  // namespace engine
