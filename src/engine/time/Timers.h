#pragma once

#include "engine/core/Handler.h"
#include "engine/time/Disposable.h"

namespace engine {

/// Calls after a span of game time, never in the frame that asked. A timer outlives deactivation,
/// and ends when it is disposed or the owner of its action is destroyed. Timers that fall due in
/// one frame run oldest first.
class Timers {
public:
    static Disposable After(float seconds, Action action);
    /// Again and again without drift, but at most once a frame.
    static Disposable Every(float seconds, Action action);
};

namespace detail {
void StartTimers();
}

}  // namespace engine
