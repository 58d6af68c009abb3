#pragma once

#include "engine/scene/Component.h"
#include "engine/time/ReactiveProperty.h"
#include "foundation/timing/RoutineObject.h"

namespace combat {

/// Calls an action every interval of game time, at most once a frame.
class IntervalProcessor {
public:
    virtual ~IntervalProcessor() = default;

    virtual void Restart(engine::Action onComplete) = 0;
    virtual void Stop() = 0;
    /// Stops, and drops the subscribers of ElapsedTime.
    virtual void Dispose() = 0;

    engine::ReactiveProperty<float> ElapsedTime;  ///< The seconds that are left; 0 once stopped.
    float Interval;                               ///< Seconds.
    const engine::Ref<engine::Component> Parent;

protected:
    IntervalProcessor(engine::Ref<engine::Component> parent, float interval)
        : ElapsedTime(interval), Interval(interval), Parent(parent) {}
};

/// Counts ElapsedTime down in a routine of the parent. It neither starts nor repeats unless the
/// parent is active and enabled.
class RoutineInterval final : public IntervalProcessor {
public:
    RoutineInterval(engine::Ref<engine::Component> parent, float interval);

    /// Takes the place of a countdown that is running.
    void Restart(engine::Action onComplete) override;
    void Stop() override;
    void Dispose() override;

private:
    bool CanRun() const { return Parent && Parent->IsActiveAndEnabled(); }
    engine::Routine CountDown(engine::Action onComplete);

    foundation::RoutineObject<engine::Action> _routine;
    bool _forceStop = false;
};

/// Ticks on timers, and does not count ElapsedTime down.
class ObservableInterval final : public IntervalProcessor {
public:
    ObservableInterval(engine::Ref<engine::Component> parent, float interval)
        : IntervalProcessor(parent, interval) {}

    /// Adds a timer beside those that are running.
    void Restart(engine::Action onComplete) override;
    void Stop() override;
    void Dispose() override;

private:
    engine::CompositeDisposable _timers;
};

}  // namespace combat
