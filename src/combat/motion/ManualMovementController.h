#pragma once

#include "combat/motion/MovementControllerBase.h"

namespace combat {

/// Steps straight toward the destination at a fixed speed, never past it. Starting and stopping
/// only switch whether it looks where it goes.
class ManualMovementController : public MovementControllerBase {
public:
    static void Describe(engine::Type<ManualMovementController>& type);

    void StartMovement() override { IsLookingAtPath = true; }
    void StopMovement() override { IsLookingAtPath = false; }

    /// Outside the followed axes the destination counts as 0: TopDown walks down to height 0.
    void InvokeUpdate(engine::Vec3 destinationPoint, float deltaTime) override;
};

}  // namespace combat
