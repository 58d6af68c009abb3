#pragma once

#include "engine/core/Handler.h"

namespace engine {

/// The points at which the engine hands control to its modules and to run-on-load hooks.
enum class Moment {
    // Once, in this order.
    Startup,  ///< In the engine's constructor. An exception here stops the start.
    BeforeFirstScene,
    AfterFirstScene,

    // Every frame, in this order.
    Input,
    Simulate,      ///< Each physics step, after every OnPhysicsStep.
    AfterPhysics,  ///< After the frame's physics steps, even if there were none; before OnFrame.
    Timers,        ///< After OnFrame, routines and delayed calls: timers and tweens.
    Animate,
    Cameras,  ///< After OnLateFrame.
    Layout,   ///< The last changes before the picture; runs with no window too.
    Draw,
    Commit,  ///< After end-of-frame routines and destruction.

    Shutdown,  ///< Once, after every object is destroyed and before the globals are reset.
};

/// Has `action` run at every such moment of this engine's life, after those added before it.
void RunAt(Moment moment, Action action);

namespace detail {
void RunMoment(Moment moment);
}

}  // namespace engine
