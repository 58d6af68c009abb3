#pragma once

#include "engine/physics/RigidBody.h"
#include "shell/NewestInstance.h"
#include "shell/camera/CameraHolder.h"

namespace shell {

class CameraAnimator;
class CameraMover;
class CameraRotator;
class CameraStateSwitcher;

/// The root of the camera rig: holds its parts and its target, and has the current state update it
/// unless play is paused. The fight's own camera work is done by virtual cameras instead.
class CameraManager : public engine::Component, public NewestInstance<CameraManager> {
public:
    enum class CameraMode {
        Transform,  ///< Updates late in each frame.
        Rigidbody,  ///< Updates in each physics step, and prefers to follow a body.
    };

    static void Describe(engine::Type<CameraManager>& type);

    engine::Ref<CameraHolder> Holder() const { return _holder; }
    engine::Ref<CameraStateSwitcher> States() const { return _stateSwitcher; }
    engine::Ref<CameraMover> Mover() const { return _mover; }
    engine::Ref<CameraRotator> Rotator() const { return _rotator; }
    engine::Ref<CameraAnimator> Animator() const { return _animator; }

    /// Follow the object's body in Rigidbody mode, if it has one, and else its transform.
    void SetTarget(engine::Ref<engine::Transform> target);
    void SetTarget(engine::Ref<engine::RigidBody> target);
    void SetTargetTransform(engine::Ref<engine::Transform> target);
    void SetTargetRigidbody(engine::Ref<engine::RigidBody> target);
    /// The origin when there is no target.
    engine::Vec3 GetTargetPosition() const;

private:
    void OnReset() override;
    void OnCreate() override { BecomeInstance(); }
    void OnPhysicsStep() override { UpdateIn(CameraMode::Rigidbody); }
    void OnLateFrame() override { UpdateIn(CameraMode::Transform); }

    void UpdateIn(CameraMode mode);

    engine::Ref<CameraHolder> _holder;
    engine::Ref<CameraStateSwitcher> _stateSwitcher;
    engine::Ref<CameraMover> _mover;
    engine::Ref<CameraRotator> _rotator;
    engine::Ref<CameraAnimator> _animator;
    CameraMode _mode = CameraMode::Transform;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Ref<engine::RigidBody> _targetRigidbody;
};

ENGINE_ENUM_NAMES(CameraManager::CameraMode, Transform, Rigidbody)

}  // namespace shell
