#pragma once

#include "engine/core/Handler.h"
#include "engine/scene/Component.h"

namespace foundation {

/// Runs actions on the main thread, and hosts the routines that belong to no scene object.
///
/// Invoke and InvokeAsync are the only calls of the game that another thread may make, and only
/// once the main thread has used the dispatcher. On the main thread both run the action at once.
class Dispatcher final : public engine::Component {
public:
    /// Made on first use, on a persistent object named "Dispatcher".
    static engine::Ref<Dispatcher> Instance();

    /// Waits until a frame has run the action, and throws when it failed there.
    static void Invoke(engine::Action action);
    static void InvokeAsync(engine::Action action);

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// Throws a NullReferenceError for an action that was never set. One whose owner is gone is
/// skipped.
void RunRequired(const engine::Action& action);

}  // namespace foundation
