/*
 * Plays a curve onto the global time scale and physics step in a routine. Slowing and recovering
 * differ only in their curve: both go through Run, which stops the routine in progress first, so
 * that two never write the scale at once. The full-speed step is read once and kept, since a later
 * reading could already be scaled.
 */
#include "game/feel/TimeStopper.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/timing/RoutineUtility.h"

namespace game {
namespace {

using engine::Time;

// With a full-speed step of 0.02 and a scale of 0.25 the step becomes 0.005, which still makes 50
// steps in a real second.
void Apply(float scale, float fullSpeedStep) {
    Time::SetScale(scale);
    Time::SetFixedStep(scale * fullSpeedStep);
}

/// Holds its own copy of all it needs, so that time is not left slow when the scene goes.
engine::Routine Follow(engine::Curve curve, float fullSpeedStep) {
    // Counted in real time, as scaled time would slow the curve along with the game.
    for (float time = 0.0f; time < curve.EndTime(); time += Time::RealDelta()) {
        co_await engine::NextFrame();
        Apply(curve.Evaluate(time), fullSpeedStep);
    }
    // Frames seldom land on the curve's end, so its last value is set here; a curve of no length
    // gets only this.
    Apply(curve.Evaluate(curve.EndTime()), fullSpeedStep);
}

}  // namespace

void TimeScaleAnimationParameters::Describe(engine::Type<TimeScaleAnimationParameters>& type) {
    type.Field("SlowDown", &TimeScaleAnimationParameters::SlowDown);
    type.Field("SpeedUp", &TimeScaleAnimationParameters::SpeedUp);
}

void TimeStopper::Describe(engine::Type<TimeStopper>& type) {
    type.Extends<SceneSingleton>();
    type.Field("_animationParameters", &TimeStopper::_animationParameters);
    type.Operation("SlowDownTime", &TimeStopper::SlowDownTime);
    type.Operation("RecoverTime", &TimeStopper::RecoverTime);
}

float TimeStopper::FullSpeedStep() {
    if (!_startedFixedDT) {
        _startedFixedDT = Time::FixedStep();
    }
    return *_startedFixedDT;
}

void TimeStopper::Run(const engine::Curve& curve) {
    _routine.Stop();
    _routine = foundation::RoutineUtility::Run(Follow(curve, FullSpeedStep()));
}

void TimeStopperDebug::Describe(engine::Type<TimeStopperDebug>& type) {
    type.Namespace("Main");
    type.Field("_slowDownTimeKey", &TimeStopperDebug::_slowDownTimeKey);
    type.Field("_recoverTimeKey", &TimeStopperDebug::_recoverTimeKey);
}

void TimeStopperDebug::OnFrame() {
    if (engine::Input::IsKeyPressed(_slowDownTimeKey)) {
        TimeStopper::Instance()->SlowDownTime();
    } else if (engine::Input::IsKeyPressed(_recoverTimeKey)) {
        TimeStopper::Instance()->RecoverTime();
    }
}

}  // namespace game
