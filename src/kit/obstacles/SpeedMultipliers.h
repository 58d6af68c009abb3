#pragma once

#include <optional>

#include "kit/obstacles/DynamicObstacle.h"
#include "kit/obstacles/TweenableObjects.h"

namespace kit {

/// A factor that follows a curve over the physics steps. Its time is never reset.
class SpeedCurve {
protected:
    /// The factor for this step.
    float NextFactor();

    engine::Curve _speedMultiply;

private:
    float _time = 0.0f;
};

/// Base of the components that add to a tweened obstacle.
class TweenExtensionBase : public engine::Component {};

/// While enabled, varies the speed of the MonoTweenableObject on its object.
class DynamicMultiplySpeed : public TweenExtensionBase, public SpeedCurve {
public:
    static void Describe(engine::Type<DynamicMultiplySpeed>& type);

private:
    void OnCreate() override { _expandable = GetComponent<MonoTweenableObject>(); }
    void OnEnable() override { _initialSpeed = _expandable->Dynamic().Speed; }
    void OnPhysicsStep() override { _expandable->Dynamic().Speed = _initialSpeed * NextFactor(); }
    void OnDisable() override;

    engine::Ref<MonoTweenableObject> _expandable;
    float _initialSpeed = 0.0f;
};

/// The same for a DynamicObstacle, whose own speed it reads only once.
class ObstacleMultiplySpeed : public engine::Component, public SpeedCurve {
public:
    static void Describe(engine::Type<ObstacleMultiplySpeed>& type);

private:
    void OnCreate() override { _dynamicObstacle = GetComponent<DynamicObstacle>(); }
    void OnStart() override { _startSpeed = _dynamicObstacle->Speed(); }
    void OnPhysicsStep() override;
    void OnDisable() override;

    engine::Ref<DynamicObstacle> _dynamicObstacle;
    std::optional<float> _startSpeed;
};

}  // namespace kit
