/*
 * Measures a countdown by wall time from a saved start. IsTimeOut loads that start, while
 * RemainingTime works from the copy in memory, so load or reset before asking for it.
 */
#include "meta/RealTimeTimer.h"

#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

using engine::WallClock;

constexpr engine::WallTime kEndOfCalendar =
    std::chrono::local_days(std::chrono::year(10000) / 1 / 1);

}  // namespace

void RealTimeTimer::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field("DataForSerializable", &SaveData::DataForSerializable);
}

bool RealTimeTimer::IsTimeOut() {
    _data = shell::SaveSystem::Load<SaveData>(_prefsKey);
    const std::int64_t start = _data.DataForSerializable;
    // A start below 0, or from the year 10000 on, is dropped with a warning and replaced by 0, as
    // if never reset.
    if (start < 0 || start >= WallClock::ToTicks(kEndOfCalendar)) {
        shell::SaveSystem::WarnUnreadable(_prefsKey, "it holds no date");
        _data = {};
    }
    // The test is strict: with a duration of 60 seconds, exactly 60 after the start is not yet
    // out.
    return RemainingTime() < engine::Ticks::zero();
}

void RealTimeTimer::ResetTimerToNow() {
    _data.DataForSerializable = WallClock::ToTicks(WallClock::Now());
    shell::SaveSystem::Save(_prefsKey, _data);
}

engine::Ticks RealTimeTimer::RemainingTime() const {
    const engine::WallTime start = WallClock::FromTicks(_data.DataForSerializable);
    return start + std::chrono::seconds(_durationInSeconds) - WallClock::Now();
}

}  // namespace meta
