#pragma once

#include "combat/motion/LookingAt.h"
#include "combat/motion/MotionHandleBase.h"
#include "combat/motion/MotionParameters.h"
#include "engine/core/Event.h"

namespace combat {

class IMovementController {
public:
    virtual ~IMovementController() = default;

    virtual void StartMovement() = 0;
    virtual void StopMovement() = 0;
};

/// Steps a motion handle toward a point whenever it is told to; it does nothing by itself.
/// Enabling it calls StartMovement, and disabling it StopMovement.
class MovementControllerBase : public engine::Component, public IMovementController {
public:
    static void Describe(engine::Type<MovementControllerBase>& type);

    void Setup(engine::Ref<MotionHandleBase> handle, engine::Ref<LookingAt> lookingAt);

    engine::Ref<MotionHandleBase> Handle() const { return _handle; }
    ExtendedMotionParameters& Parameters() { return _parameters; }
    const ExtendedMotionParameters& Parameters() const { return _parameters; }

    virtual void InvokeUpdate(engine::Vec3 targetPosition, float deltaTime) = 0;

    /// The vector with 0 for each component outside the axes that this controller follows.
    engine::Vec3 VectorToMovementAxis(engine::Vec3 vector) const;
    /// Raises Moved.
    void OnPositionChanged(engine::Vec3 newPosition);

    bool IsLookingAtPath = false;  ///< Whether each step's direction goes to LookingAtFunction.
    engine::Ref<LookingAt> LookingAtFunction;  ///< Optional.
    engine::Event<float> Moved;                ///< After every step, with the movement speed.

protected:
    virtual void OnEnableOverride() {}
    virtual void OnDisableOverride() {}

    void InternalMoveToPosition(engine::Vec3 position) { _handle->SetPosition(position); }

private:
    void OnEnable() final;
    void OnDisable() final;

    engine::Ref<MotionHandleBase> _handle;
    ExtendedMotionParameters _parameters;
};

}  // namespace combat
