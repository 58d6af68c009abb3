#pragma once

#include "combat/motion/LookingAt.h"
#include "combat/motion/MotionHandleBase.h"
#include "engine/render/Gizmos.h"

namespace combat {

/// Turns the motion handle on its object about the vertical, a little in each physics step. A
/// direction with no horizontal part leaves it as it is.
class SmoothLookAtTarget : public LookingAt, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<SmoothLookAtTarget>& type);

    engine::Vec3 TargetDirection() const override { return _targetDirection; }
    void SetTargetDirection(engine::Vec3 direction) override { _targetDirection = direction; }

    float RotateSpeed = 0.0f;  ///< 1 is 365 degrees a second.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDrawGizmosSelected() override;

    engine::Vec3 _targetDirection;
    engine::Ref<MotionHandleBase> _handle;
};

}  // namespace combat
