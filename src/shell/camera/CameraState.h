#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Transform.h"

namespace shell {

class CameraStateSwitcher;

/// One way for the camera rig to behave. This base only sets the field of view.
class CameraState : public engine::Asset {
public:
    static void Describe(engine::Type<CameraState>& type);

    virtual void OnUpdate(float /*delta*/) {}

    float smoothSpeed = 0.125f;   ///< The share of the way to the goal that each update heads for.
    float transitionTime = 1.0f;  ///< Seconds of game time that the change to this state takes.
    float fov = 70.0f;
    engine::Vec3 offset;                          ///< From the rig's target.
    engine::Ref<CameraStateSwitcher> Controller;  ///< Set when the switcher starts.
};

/// Follows the rig's target, and can turn towards another.
class FollowCameraState : public CameraState {
public:
    static void Describe(engine::Type<FollowCameraState>& type);

    void OnUpdate(float delta) override;
    void SetLookTarget(engine::Ref<engine::Transform> target);
    void RemoveLookTarget();

    bool lookAt = false;
    engine::Ref<engine::Transform> lookAtTarget;
};

}  // namespace shell
