#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/input/Key.h"
#include "foundation/singletons/SceneSingleton.h"

namespace game {

/// Curves of the time scale over real seconds.
struct TimeScaleAnimationParameters {
    static void Describe(engine::Type<TimeScaleAnimationParameters>& type);

    engine::Curve SlowDown;
    engine::Curve SpeedUp;
};

/// Slow motion. The physics step shrinks with the time scale, so that bodies still move smoothly.
/// Each call takes over from the curve that is running; the scale stays at a curve's last value.
class TimeStopper : public foundation::SceneSingleton<TimeStopper> {
public:
    static void Describe(engine::Type<TimeStopper>& type);

    void SlowDownTime() { Run(_animationParameters.SlowDown); }
    void RecoverTime() { Run(_animationParameters.SpeedUp); }

private:
    void OnStart() override { FullSpeedStep(); }
    void Run(const engine::Curve& curve);
    /// The physics step as it was on the first frame, or at a call that came before that.
    float FullSpeedStep();

    TimeScaleAnimationParameters _animationParameters;

    std::optional<float> _startedFixedDT;
    engine::RoutineHandle _routine;
};

/// Works the TimeStopper from the keyboard.
class TimeStopperDebug : public engine::Component {
public:
    static void Describe(engine::Type<TimeStopperDebug>& type);

private:
    void OnFrame() override;

    engine::Key _slowDownTimeKey = engine::Key::DownArrow;
    engine::Key _recoverTimeKey = engine::Key::UpArrow;
};

}  // namespace game
