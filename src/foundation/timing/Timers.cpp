/*
 * Advances a countdown, a repeating interval timer and a fixed-step timer by the time passed to
 * Update. The fixed-step timer keeps a signed balance: an update subtracts the elapsed time, and
 * each callback adds one step back.
 */
#include "foundation/timing/Timers.h"

#include <chrono>
#include <stdexcept>

#include "engine/time/Time.h"

namespace foundation {

void Timer::Update(float deltaTime) {
    if (currentTime > 0.0f) {
        currentTime -= deltaTime;
    }
}

void CallbackTimer::Update(float deltaTime) {
    if (!_isStarted) {
        return;
    }
    elapsedTime += deltaTime;
    if (elapsedTime >= _interval) {
        // The reset follows the callback, so a value the callback writes to elapsedTime is lost,
        // while a Pause made there holds.
        _callback();
        Reset();
    }
}

void CallbackTimer::Stop() {
    Pause();
    Reset();
}

FixedStepTimer::FixedStepTimer(float fixedTimeStep, engine::Action callback,
                               float maxAllowedTimeStep)
    : MaxAllowedTimeStep(maxAllowedTimeStep), _fixedUpdateCallback(std::move(callback)) {
    if (!_fixedUpdateCallback) {
        throw std::invalid_argument("a FixedStepTimer needs a callback");
    }
    SetFixedTimeStep(fixedTimeStep);
}

FixedStepTimer::FixedStepTimer(engine::Action callback, float updatesPerSecond,
                               float maxAllowedTimeStep)
    : FixedStepTimer(1.0f / updatesPerSecond, std::move(callback), maxAllowedTimeStep) {}

void FixedStepTimer::SetFixedTimeStep(float seconds) {
    // The negated test refuses not-a-number as well. A step of 0 would never bring the balance in
    // Update back up.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("a FixedStepTimer's step must be above 0");
    }
    _fixedTimeStep = seconds;
}

void FixedStepTimer::Update() {
    Update(engine::Time::Delta());
}

void FixedStepTimer::Update(float deltaTime) {
    // The engine's clocks stand still within a frame, so they cannot measure the work done here.
    using Stopwatch = std::chrono::steady_clock;
    const Stopwatch::time_point began = Stopwatch::now();
    const std::chrono::duration<float> allowed(MaxAllowedTimeStep);

    _timer -= deltaTime;
    // With a step of 0.02 and a balance of 0, a delta of 0.05 gives three callbacks and leaves
    // about 0.01.
    while (_timer < 0.0 && (MaxAllowedTimeStep <= 0.0f || Stopwatch::now() - began < allowed)) {
        _fixedUpdateCallback();
        _timer += _fixedTimeStep;
    }
}

}  // namespace foundation
