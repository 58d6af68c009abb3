#pragma once

#include "combat/paths/ManualNavigationController.h"
#include "combat/paths/PathFollower.h"
#include "engine/data/Callbacks.h"

namespace combat {

/// Walks its path point by point, through the ManualNavigationController on its object. While
/// enabled it sets off by itself whenever it has a path that is not yet completed.
class MoveToPath : public PathFollower {
public:
    struct Callbacks {
        static void Describe(engine::Type<Callbacks>& type);

        engine::Callbacks<> Completed;
    };

    static void Describe(engine::Type<MoveToPath>& type);

    /// Also starts the route.
    void ChangeProvider(engine::Ref<IPathProvider> provider, int pointIndex) override;
    /// Enables the follower and its controller, unless it is walking or has nowhere to go.
    void StartRoute() override;
    /// Disables both.
    void StopRoute() override;

    Callbacks Events;

private:
    void OnCreate() override;
    void OnStart() override { StartRoute(); }
    void OnLateFrame() override { StartRoute(); }

    engine::Routine Walk();
    /// Moves on to the next point once this one is reached. False at the end of the walk.
    bool Advance();

    bool _loop = false;  ///< At the end, jump to the start and go on.
    engine::Ref<ManualNavigationController> _navigationController;
    engine::RoutineHandle _movementRoutine;
};

}  // namespace combat
