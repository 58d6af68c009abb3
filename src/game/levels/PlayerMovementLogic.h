#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace combat {
class IPathProvider;
class ManualMovementController;
class PathFollower;
}  // namespace combat

namespace game {

/// Walks the player from arena to arena, between "StartMove" and "StopMove", with attacks off.
class PlayerMovementLogic : public engine::Component {
public:
    static void Describe(engine::Type<PlayerMovementLogic>& type);

    void MoveBy(engine::Ref<combat::IPathProvider> pathProvider);
    void StopMovement();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Halt();
    void OnStageChanged();
    void OnPathCompleted();

    engine::Ref<combat::PathFollower> _follower;
    engine::Ref<combat::ManualMovementController> _manualMovementController;

    foundation::EventDisposal _disposal;
};

}  // namespace game
