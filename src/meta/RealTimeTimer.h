#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Type.h"
#include "engine/time/WallClock.h"

namespace meta {

/// A countdown on the wall clock, whose start is saved. One that was never reset is out.
class RealTimeTimer {
public:
    struct SaveData {
        static void Describe(engine::Type<SaveData>& type);

        std::int64_t DataForSerializable = 0;  ///< The start, as WallClock::ToTicks gives it.
    };

    RealTimeTimer(std::string prefsKey, std::uint32_t durationInSeconds)
        : _prefsKey(std::move(prefsKey)), _durationInSeconds(durationInSeconds) {}

    const std::string& PrefsKey() const { return _prefsKey; }
    std::uint32_t DurationInSeconds() const { return _durationInSeconds; }

    /// Reads the saved start. True once more than the duration has passed since.
    bool IsTimeOut();
    void ResetTimerToNow();
    /// From the start that was last read or written. Below zero once the timer is out.
    engine::Ticks RemainingTime() const;

private:
    std::string _prefsKey;
    std::uint32_t _durationInSeconds;
    SaveData _data;
};

}  // namespace meta
