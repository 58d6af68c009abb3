#pragma once

#include "engine/core/Handler.h"

namespace foundation {

// Timers that advance only when their owner calls Update. All times are seconds.

/// A countdown.
struct Timer {
    explicit Timer(float seconds) : initTime(seconds), currentTime(seconds) {}

    void Update(float deltaTime);
    bool IsFinish() const { return currentTime <= 0.0f; }
    void Reload() { currentTime = initTime; }
    /// Also reloads.
    void ChangeInitTime(float newInitTime) { *this = Timer(newInitTime); }

    float initTime;
    float currentTime;  ///< What is left; it may end below 0.
};

/// Once started, calls back after every interval. Time beyond the interval is dropped.
class CallbackTimer {
public:
    CallbackTimer(float interval, engine::Action callback)
        : _interval(interval), _callback(std::move(callback)) {}

    float Interval() const { return _interval; }
    bool IsStarted() const { return _isStarted; }

    void Update(float deltaTime);
    void Start() { _isStarted = true; }
    void Stop();
    void Pause() { _isStarted = false; }
    void Unpause() { _isStarted = true; }
    void Reset() { elapsedTime = 0.0f; }

    float elapsedTime = 0.0f;

private:
    float _interval;
    engine::Action _callback;
    bool _isStarted = false;
};

/// Calls back once for each step that has begun, as often in one update as it takes to catch up.
///
/// A missing callback, or a step that is not above 0, throws std::invalid_argument.
class FixedStepTimer {
public:
    FixedStepTimer(float fixedTimeStep, engine::Action callback, float maxAllowedTimeStep = 0.0f);
    FixedStepTimer(engine::Action callback, float updatesPerSecond,
                   float maxAllowedTimeStep = 0.0f);

    float FixedTimeStep() const { return _fixedTimeStep; }
    void SetFixedTimeStep(float seconds);
    float UpdatesPerSecond() const { return 1.0f / _fixedTimeStep; }
    void SetUpdatesPerSecond(float updates) { SetFixedTimeStep(1.0f / updates); }

    /// By this frame's game time.
    void Update();
    void Update(float deltaTime);

    /// The real time that one update may spend, leaving the other steps to the next; 0 or less for
    /// no limit. With a limit, a run depends on the machine's speed.
    float MaxAllowedTimeStep;

private:
    engine::Action _fixedUpdateCallback;
    float _fixedTimeStep = 0.0f;
    double _timer = 0.0;  ///< Until the next step.
};

}  // namespace foundation
