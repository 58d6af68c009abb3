#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace combat {
class SmoothLookAtTarget;
}

namespace game {

class TargetObserver;

/// The player's aim: marks the nearest enemy and turns to it, at the start and on "UpdateTarget".
class PlayerLookAtAI : public engine::Component {
public:
    static void Describe(engine::Type<PlayerLookAtAI>& type);

    /// With no enemy left in the current arena, nothing changes.
    void UpdateTarget();
    /// Moves the choice of targets on to the next arena. Wire it to run once at each arena's end.
    void PassComplete();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LookAt(engine::Vec3 point);
    engine::Routine YieldToDragging();

    engine::Ref<combat::SmoothLookAtTarget> _smoothLookAtTarget;

    engine::Ref<TargetObserver> _target;
    foundation::EventDisposal _disposal;
};

}  // namespace game
