#pragma once

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace foundation {

/// Sums up waits from the moment it was made, so that a chain of them does not drift however late
/// each frame comes.
class PreciseSecondsCounter {
public:
    virtual ~PreciseSecondsCounter() = default;

    void AddWait(float seconds) { _totalWaitTime += seconds; }
    bool TotalWaitTimeMet() const {
        return engine::Time::Reached(GetCurrentTime(), _timeOnCreation + _totalWaitTime);
    }

protected:
    explicit PreciseSecondsCounter(double now) : _timeOnCreation(now) {}

private:
    virtual double GetCurrentTime() const = 0;

    double _timeOnCreation;
    double _totalWaitTime = 0.0;
};

/// In game time.
class PreciseSecondsCounterScaled final : public PreciseSecondsCounter {
public:
    PreciseSecondsCounterScaled() : PreciseSecondsCounter(engine::Time::Now()) {}

private:
    double GetCurrentTime() const override { return engine::Time::Now(); }
};

/// In real time.
class PreciseSecondsCounterUnscaled final : public PreciseSecondsCounter {
public:
    PreciseSecondsCounterUnscaled() : PreciseSecondsCounter(engine::Time::RealNow()) {}

private:
    double GetCurrentTime() const override { return engine::Time::RealNow(); }
};

/// The next wait of a chain. The counter must outlive it.
///
///     PreciseSecondsWait beat(counter, 0.5f);
///     co_await beat;
struct PreciseSecondsWait : engine::Until {
    PreciseSecondsWait(PreciseSecondsCounter& counter, float seconds)
        : Until([&counter] { return counter.TotalWaitTimeMet(); }) {
        counter.AddWait(seconds);
    }

    bool keepWaiting() const { return !holds(); }
};

}  // namespace foundation
