#include "shell/camera/FollowTarget.h"

#include <stdexcept>

#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "shell/camera/CameraRotator.h"
#include "shell/loop/GameLogic.h"

namespace shell {

using engine::Tweens;

namespace {

constexpr float kFramesToTurn = 10.0f;

glm::bvec3 FollowedAxes(MoveType type) {
    switch (type) {
        case MoveType::OnlyZ:
            return {false, false, true};
        case MoveType::ZX:
            return {true, false, true};
        case MoveType::ZY:
            return {false, true, true};
        case MoveType::ZXY:
            return {true, true, true};
        case MoveType::XY:
            return {true, true, false};
        case MoveType::OnlyX:
            return {true, false, false};
        case MoveType::OnlyY:
            return {false, true, false};
    }
    throw std::invalid_argument("MoveType is none of its members");
}

}  // namespace

void FollowTarget::Describe(engine::Type<FollowTarget>& type) {
    type.Namespace("Main");
    type.Field("lookAt", &FollowTarget::_lookAt);
    type.Field("LookAtTarget", &FollowTarget::_lookAtTarget);
    type.Field("target", &FollowTarget::_target);
    type.Field("MoveType", &FollowTarget::_moveType);
    type.Field("XOffset", &FollowTarget::_xOffset);
    type.Field("YOffset", &FollowTarget::_yOffset);
    type.Field("ZOffset", &FollowTarget::_zOffset);
    type.Field("cameraSpeed", &FollowTarget::_cameraSpeed);
    type.Field("inCamera", &FollowTarget::_inCamera);
    type.Field("endAnimation", &FollowTarget::_endAnimation);
    type.Operation("ClearParameters", &FollowTarget::ClearParameters);
    type.Operation("AAAAASTOP", &FollowTarget::AAAAASTOP);
}

void FollowTarget::ClearParameters() {
    _inCamera->SetFieldOfView(_startFoV);
    GetTransform().SetPose(_startPose.position, _startPose.rotation);
    Arm().SetLocalPosition(_startArmPose.position);
    Arm().SetLocalRotation(_startArmPose.rotation);
    Head().SetLocalPosition(_startHeadPose.position);
    Head().SetLocalRotation(_startHeadPose.rotation);
}

void FollowTarget::OnCreate() {
    _startFoV = _inCamera->FieldOfView();
    _startPose = {GetTransform().Position(), GetTransform().Rotation()};
    _startArmPose = {Arm().LocalPosition(), Arm().LocalRotation()};
    _startHeadPose = {Head().LocalPosition(), Head().LocalRotation()};
}

void FollowTarget::OnFrame() {
    if (!GameLogic::IsPlaying()) {
        return;
    }
    if (_target) {
        Follow();
    }
    if (_lookAt && _lookAtTarget) {
        Look();
    }
}

void FollowTarget::Follow() const {
    engine::Transform& mount = GetTransform();
    const engine::Vec3 behindTarget =
        _target->Position() - engine::Vec3(_xOffset, _yOffset, _zOffset);
    const engine::Vec3 goal = glm::mix(mount.Position(), behindTarget, FollowedAxes(_moveType));
    Tweens::Kill(mount);
    Tweens::Move(mount, goal, engine::Time::Delta() * _cameraSpeed).SetEase(engine::Ease::Linear);
}

void FollowTarget::Look() const {
    engine::Transform& arm = Arm();
    Tweens::Kill(arm);
    Tweens::Rotate(arm, AnglesFacing(arm, _lookAtTarget->Position()),
                   engine::Time::Delta() * kFramesToTurn)
        .SetEase(engine::Ease::Linear);
}

}  // namespace shell
