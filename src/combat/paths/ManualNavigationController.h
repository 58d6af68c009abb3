#pragma once

#include "combat/motion/MovementControllerBase.h"
#include "combat/paths/NavigationControllerBase.h"

namespace combat {

/// While enabled, steps the movement controller on its object straight toward the destination in
/// every physics step. The destination starts as the world's origin, so place it disabled.
class ManualNavigationController : public NavigationControllerBase {
public:
    static void Describe(engine::Type<ManualNavigationController>& type);

    bool IsActive() const override { return IsEnabled(); }
    /// Heights do not count.
    bool IsDestinationReached() const override;
    void UpdateRoute(float deltaTime) override;
    /// Also enables it.
    void SetDestination(engine::Vec3 destination) override;
    void SetPosition(engine::Vec3 position) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    float _distanceToRich = 0.2f;  ///< Metres within which a destination is reached.
    engine::Ref<MovementControllerBase> _controller;
};

}  // namespace combat
