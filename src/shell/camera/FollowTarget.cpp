/*
 * Moves a camera mount after one target and turns its arm towards another, with short tweens that
 * are replaced in each frame of play. OnCreate records the field of view and the poses of mount,
 * arm and head, and ClearParameters puts them back. Following acts on the mount and looking on the
 * arm, so each can end its own old tween without ending the other's.
 */
#include "shell/camera/FollowTarget.h"

#include <stdexcept>

#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "shell/camera/CameraRotator.h"
#include "shell/loop/GameLogic.h"

namespace shell {

using engine::Tweens;

namespace {

// With frames of 0.02 s, a turn of the arm is given 0.2 s.
constexpr float kFramesToTurn = 10.0f;

// Gives a mask in the order x, y, z, where true means that the axis takes the target's value.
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
    // Reached only by a value outside the enum, such as one made by a cast.
    throw std::invalid_argument("MoveType is none of its members");
}

}  // namespace

void FollowTarget::Describe(engine::Type<FollowTarget>& type) {
    type.Namespace("Main");
    type.Field("lookAt", &FollowTarget::lookAt);
    type.Field("LookAtTarget", &FollowTarget::LookAtTarget);
    type.Field("target", &FollowTarget::target);
    type.Field("MoveType", &FollowTarget::MoveType);
    type.Field("XOffset", &FollowTarget::XOffset);
    type.Field("YOffset", &FollowTarget::YOffset);
    type.Field("ZOffset", &FollowTarget::ZOffset);
    type.Field("cameraSpeed", &FollowTarget::cameraSpeed);
    type.Field("inCamera", &FollowTarget::inCamera);
    type.Field("endAnimation", &FollowTarget::endAnimation);
    type.Operation("ClearParameters", &FollowTarget::ClearParameters);
    type.Operation("AAAAASTOP", &FollowTarget::AAAAASTOP);
}

void FollowTarget::ClearParameters() {
    inCamera->SetFieldOfView(startFoV);
    // The mount gets a world pose, while arm and head get local ones, so they come out right
    // whichever is set first.
    GetTransform().SetPose(startPosition1, startRotation1);
    Arm().SetLocalPosition(startPosition2);
    Arm().SetLocalRotation(startRotation2);
    Head().SetLocalPosition(startPosition3);
    Head().SetLocalRotation(startRotation3);
}

// Needs inCamera to be assigned, and the arm and the head to be in place as first children.
void FollowTarget::OnCreate() {
    startFoV = inCamera->FieldOfView();
    startPosition1 = GetTransform().Position();
    startRotation1 = GetTransform().Rotation();
    startPosition2 = Arm().LocalPosition();
    startRotation2 = Arm().LocalRotation();
    startPosition3 = Head().LocalPosition();
    startRotation3 = Head().LocalRotation();
}

void FollowTarget::OnFrame() {
    if (!GameLogic::IsPlaying()) {
        return;
    }
    if (target) {
        Follow();
    }
    if (lookAt && LookAtTarget) {
        Look();
    }
}

void FollowTarget::Follow() const {
    engine::Transform& mount = GetTransform();
    // Subtracting means that a negative offset adds: a target at x = 5 with an XOffset of -1 gives
    // x = 6.
    const engine::Vec3 behindTarget = target->Position() - engine::Vec3(XOffset, YOffset, ZOffset);
    // An axis that is not followed keeps the mount's own value. With OnlyZ, a mount at (1, 2, 3)
    // and a wanted point of (6, 7, 8) give (1, 2, 8).
    const engine::Vec3 goal = glm::mix(mount.Position(), behindTarget, FollowedAxes(MoveType));
    // The goal is new in each frame, and the tween before would still pull towards the old one.
    Tweens::Kill(mount);
    Tweens::Move(mount, goal, engine::Time::Delta() * cameraSpeed).SetEase(engine::Ease::Linear);
}

void FollowTarget::Look() const {
    engine::Transform& arm = Arm();
    Tweens::Kill(arm);
    Tweens::Rotate(arm, AnglesFacing(arm, LookAtTarget->Position()),
                   engine::Time::Delta() * kFramesToTurn)
        .SetEase(engine::Ease::Linear);
}

}  // namespace shell
