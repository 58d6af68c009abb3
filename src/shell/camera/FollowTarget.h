#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace shell {

/// The axes that are followed.
enum class MoveType { OnlyZ, ZX, ZY, ZXY, XY, OnlyX, OnlyY };
ENGINE_ENUM_NAMES(MoveType, OnlyZ, ZX, ZY, ZXY, XY, OnlyX, OnlyY)

/// A camera mount that needs no rig. While a level is being played it follows a target along some
/// axes, and turns its first child, the arm, towards another. The arm's first child is the head.
class FollowTarget : public engine::Component {
public:
    static void Describe(engine::Type<FollowTarget>& type);

    /// Puts the field of view and the three poses back as they were created.
    void ClearParameters();
    /// Disables the end animation.
    void AAAAASTOP() { endAnimation->SetEnabled(false); }

    bool lookAt = false;
    engine::Ref<engine::Transform> LookAtTarget;
    engine::Ref<engine::Transform> target;
    shell::MoveType MoveType = shell::MoveType::OnlyZ;
    // Subtracted from the target's position.
    float XOffset = -1.0f;
    float YOffset = -1.0f;
    float ZOffset = 0.0f;
    float cameraSpeed = 0.2f;  ///< How many frames a move takes.
    engine::Ref<engine::Camera> inCamera;
    engine::Ref<engine::Animator> endAnimation;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Follow() const;
    void Look() const;
    engine::Transform& Arm() const { return GetTransform().Child(0); }
    engine::Transform& Head() const { return Arm().Child(0); }

    // As they were created: the field of view, the own world pose, and the local poses of the arm
    // and the head.
    float startFoV = 0.0f;
    engine::Vec3 startPosition1;
    engine::Quat startRotation1;
    engine::Vec3 startPosition2;
    engine::Quat startRotation2;
    engine::Vec3 startPosition3;
    engine::Quat startRotation3;
};

}  // namespace shell
