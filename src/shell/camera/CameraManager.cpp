/*
 * Keeps what the camera rig follows, and passes updates on to the current camera state. The
 * setters leave either a transform or a body as the target, never both, and GetTargetPosition
 * reads the one that is set. Late frames and physics steps both end in UpdateIn, which lets
 * through only the kind that fits _mode.
 */
#include "shell/camera/CameraManager.h"

#include "engine/time/Time.h"
#include "shell/camera/CameraAnimator.h"
#include "shell/camera/CameraMover.h"
#include "shell/camera/CameraRotator.h"
#include "shell/camera/CameraStateSwitcher.h"
#include "shell/loop/GameLogic.h"

namespace shell {

using engine::Ref;

void CameraManager::Describe(engine::Type<CameraManager>& type) {
    type.Namespace("Main");
    type.Field("_holder", &CameraManager::_holder);
    type.Field("_stateSwitcher", &CameraManager::_stateSwitcher);
    type.Field("_mover", &CameraManager::_mover);
    type.Field("_rotator", &CameraManager::_rotator);
    type.Field("_animator", &CameraManager::_animator);
    type.Field("_mode", &CameraManager::_mode);
    type.Field("_targetTransform", &CameraManager::_targetTransform);
    type.Field("_targetRigidbody", &CameraManager::_targetRigidbody);
    type.Operation<Ref<engine::Transform>>("SetTarget", &CameraManager::SetTarget);
    type.Operation("SetTargetTransform", &CameraManager::SetTargetTransform);
    type.Operation("SetTargetRigidbody", &CameraManager::SetTargetRigidbody);
}

// Needs a target, as it is searched for a body. To have no target, pass null to
// SetTargetTransform, which empties both fields.
void CameraManager::SetTarget(Ref<engine::Transform> target) {
    if (const auto body = target->GetComponent<engine::RigidBody>()) {
        SetTarget(body);
    } else {
        SetTargetTransform(target);
    }
}

void CameraManager::SetTarget(Ref<engine::RigidBody> target) {
    // In Transform mode even a target given as a body is followed by its transform, so the
    // position is read from the object that the late frame sees.
    if (_mode == CameraMode::Rigidbody) {
        SetTargetRigidbody(target);
    } else {
        SetTargetTransform(target->GetTransform());
    }
}

void CameraManager::SetTargetTransform(Ref<engine::Transform> target) {
    _targetTransform = target;
    _targetRigidbody = nullptr;
}

void CameraManager::SetTargetRigidbody(Ref<engine::RigidBody> target) {
    // GetTargetPosition looks at the transform first, so one left over from an earlier target
    // would hide the body.
    _targetTransform = nullptr;
    _targetRigidbody = target;
}

engine::Vec3 CameraManager::GetTargetPosition() const {
    if (_targetTransform) {
        return _targetTransform->Position();
    }
    return _targetRigidbody ? _targetRigidbody->Position() : engine::kZero;
}

void CameraManager::OnReset() {
    _holder = GetComponentInChildren<CameraHolder>();
    _stateSwitcher = GetComponentInChildren<CameraStateSwitcher>();
    _mover = GetComponentInChildren<CameraMover>();
    _rotator = GetComponentInChildren<CameraRotator>();
    _animator = GetComponentInChildren<CameraAnimator>();
}

void CameraManager::UpdateIn(CameraMode mode) {
    // Only one of the two callbacks matches the mode, so the state is not updated by both.
    if (mode == _mode && !GameLogic::Instance()->States->IsPaused()) {
        _stateSwitcher->UpdateState(engine::Time::Delta());
    }
}

}  // namespace shell
