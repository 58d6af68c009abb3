#pragma once

#include <chrono>

#include "engine/core/Handler.h"
#include "engine/time/Routine.h"

namespace foundation {

/// Routines that run on the Dispatcher, and so outlive their caller and its scene.
class RoutineUtility {
public:
    /// The routine runs to its first wait before this returns.
    static engine::RoutineHandle Run(engine::Routine routine);
    /// Nothing happens for an empty handle.
    static void StopRunning(engine::RoutineHandle handle);

    /// At the end of this frame.
    static engine::RoutineHandle RunAfterOneFrame(engine::Action action);
    /// After that many ends of a frame; at once for 0 or less.
    static engine::RoutineHandle RunAfterFrameDelay(engine::Action action, int framesToWait);

    /// Both count game time.
    static engine::RoutineHandle RunAfterSecondsDelay(engine::Action action, float secondsToWait);
    static void RunAfterDelay(engine::Action action, std::chrono::duration<float> delay);
};

}  // namespace foundation
