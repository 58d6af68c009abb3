#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. They stand still within a frame, so a run can be repeated.
class Time {
public:
    /// Game time since the start. It follows the time scale.
    static double Now();
    /// Game time that this frame covers; inside a physics step, the length of that step.
    static float Delta();

    /// Real time since the start.
    static double RealNow();
    static float RealDelta();

    static float Scale();
    /// Counts from the next frame. Below zero is zero.
    static void SetScale(float scale);

    /// Game time between physics steps. With 0 or less there are no steps.
    static float FixedStep();
    static void SetFixedStep(float seconds);

    static bool InPhysicsStep();
    /// How far game time is between the last physics step and the next, 0..1.
    static float StepFraction();

    /// How many frames have begun.
    static std::int64_t FrameCount();

    /// Whether a clock reading `now` has reached `due`, forgiving the rounding of summed frames.
    static bool Reached(double now, double due) { return now >= due - 1e-6; }

private:
    friend class Engine;
    static void BeginFrame(double realSeconds);
    /// Starts the next physics step that this frame owes; false when there is none.
    static bool NextPhysicsStep();
};

}  // namespace engine
