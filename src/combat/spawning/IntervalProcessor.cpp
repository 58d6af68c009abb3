/*
 * Repeats an action at an interval by one of two means. RoutineInterval runs a coroutine that
 * lowers ElapsedTime frame by frame, calls the action at zero and starts over. ObservableInterval
 * leaves the timing to engine timers and collects them so that Stop can clear them.
 */
#include "combat/spawning/IntervalProcessor.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace combat {

RoutineInterval::RoutineInterval(engine::Ref<engine::Component> parent, float interval)
    : IntervalProcessor(parent, interval),
      _routine(parent, [this](engine::Action action) { return CountDown(std::move(action)); }) {}

void RoutineInterval::Restart(engine::Action onComplete) {
    if (CanRun()) {
        // Must be reset before the start, as CountDown tests it first and would end at once after
        // an earlier Stop.
        _forceStop = false;
        _routine.Start(std::move(onComplete));
    }
}

void RoutineInterval::Stop() {
    _forceStop = true;
    ElapsedTime.SetValue(0.0f);
    _routine.Stop();
}

void RoutineInterval::Dispose() {
    ElapsedTime.Dispose();
    Stop();
}

engine::Routine RoutineInterval::CountDown(engine::Action onComplete) {
    // Tested again after each action, so an action that calls Stop also ends the repetition.
    while (!_forceStop && CanRun()) {
        ElapsedTime.SetValue(Interval);
        // The wait comes before the test, so even an interval of zero takes a frame and the outer
        // loop cannot spin.
        do {
            ElapsedTime.SetValue(std::max(ElapsedTime.Value() - engine::Time::Delta(), 0.0f));
            co_await engine::NextFrame();
        } while (ElapsedTime.Value() > 0.0f);
        onComplete();
    }
}

void ObservableInterval::Restart(engine::Action onComplete) {
    _timers.Add(engine::Timers::Every(Interval, std::move(onComplete)));
}

void ObservableInterval::Stop() {
    ElapsedTime.SetValue(0.0f);
    _timers.Clear();
}

void ObservableInterval::Dispose() {
    ElapsedTime.Dispose();
    _timers.Dispose();
}

}  // namespace combat
