#pragma once

#include "engine/time/Routine.h"

namespace engine {

class Component;

/// Runs every started routine. Those that are due together go on in the order they were started.
class Routines {
public:
    /// The points of a frame at which routines go on.
    enum class Turn { Frame, PhysicsStep, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAllOf(Component& owner);
    static void Run(Turn turn);

    struct Entry;

private:
    friend class RoutineHandle;

    static void Advance(Entry& entry);
    static bool ResumeOnce(Entry& entry);
    static void End(Entry& entry);
};

}  // namespace engine
