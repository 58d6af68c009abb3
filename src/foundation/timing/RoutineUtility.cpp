/*
 * Starts coroutines on the Dispatcher's instance and builds delayed calls from two small ones,
 * which wait for frame ends or for a time. The delay helpers wrap their action in one of these and
 * end up in Run, whose handle StopRunning takes.
 */
#include "foundation/timing/RoutineUtility.h"

#include "foundation/timing/Dispatcher.h"

namespace foundation {
namespace {

// The action is taken by value, so the coroutine holds its own copy across the waits.
engine::Routine AfterFrames(engine::Action action, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await engine::EndOfFrame();
    }
    RunRequired(action);
}

engine::Routine AfterSeconds(engine::Action action, float seconds) {
    co_await engine::Seconds(seconds);
    RunRequired(action);
}

}  // namespace

engine::RoutineHandle RoutineUtility::Run(engine::Routine routine) {
    engine::RoutineHandle handle;
    // The lambda borrows both locals, so Run relies on Invoke finishing it before returning.
    Dispatcher::Invoke([&] { handle = Dispatcher::Instance()->StartRoutine(std::move(routine)); });
    return handle;
}

void RoutineUtility::StopRunning(engine::RoutineHandle handle) {
    if (handle) {
        Dispatcher::Invoke([handle] { handle.Stop(); });
    }
}

engine::RoutineHandle RoutineUtility::RunAfterOneFrame(engine::Action action) {
    return RunAfterFrameDelay(std::move(action), 1);
}

engine::RoutineHandle RoutineUtility::RunAfterFrameDelay(engine::Action action, int framesToWait) {
    return Run(AfterFrames(std::move(action), framesToWait));
}

engine::RoutineHandle RoutineUtility::RunAfterSecondsDelay(engine::Action action,
                                                           float secondsToWait) {
    return Run(AfterSeconds(std::move(action), secondsToWait));
}

// The handle is dropped, so a caller that may need to cancel must use RunAfterSecondsDelay.
void RoutineUtility::RunAfterDelay(engine::Action action, std::chrono::duration<float> delay) {
    RunAfterSecondsDelay(std::move(action), delay.count());
}

}  // namespace foundation
