#pragma once

#include "combat/motion/MotionHandleBase.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"

namespace combat {

/// Moves its transform, at once.
class TransformHandle : public MotionHandleBase {
public:
    static void Describe(engine::Type<TransformHandle>& type);

    using MotionHandleBase::SetPosition;
    engine::Vec3 Position() const override { return GetTransform().Position(); }
    void SetPosition(engine::Vec3 position) override { GetTransform().SetPosition(position); }
    engine::Quat Rotation() const override { return GetTransform().Rotation(); }
    void SetRotation(engine::Quat rotation) override { GetTransform().SetRotation(rotation); }
};

/// Moves the body on its object. What is written reads back only after the next physics step.
class RigidbodyHandle : public MotionHandleBase {
public:
    static void Describe(engine::Type<RigidbodyHandle>& type);

    using MotionHandleBase::SetPosition;
    engine::Vec3 Position() const override { return Body->Position(); }
    void SetPosition(engine::Vec3 position) override { Body->MovePosition(position); }
    engine::Quat Rotation() const override { return Body->Rotation(); }
    void SetRotation(engine::Quat rotation) override { Body->MoveRotation(rotation); }

    void MoveByVelocity(engine::Vec3 velocity) { Body->SetVelocity(velocity); }

    engine::Ref<engine::RigidBody> Body;

private:
    void OnCreate() override;
};

/// Moves the character controller on its object. Position and Rotation are those of the body that
/// the controller belongs to, so they need one.
class CharacterControllerHandle : public MotionHandleBase {
public:
    static void Describe(engine::Type<CharacterControllerHandle>& type);

    using MotionHandleBase::SetPosition;
    engine::Vec3 Position() const override { return Body().Position(); }
    void SetPosition(engine::Vec3 position) override { Body().SetPosition(position); }
    engine::Quat Rotation() const override { return Body().Rotation(); }
    void SetRotation(engine::Quat rotation) override { Body().MoveRotation(rotation); }

    /// By as much of the offset as there is room for.
    void Move(engine::Vec3 direction) { _controller->Move(direction); }
    bool IsGrounded() const { return _controller->IsGrounded(); }

private:
    void OnCreate() override;

    engine::RigidBody& Body() const { return *_controller->AttachedBody(); }

    engine::Ref<engine::CharacterController> _controller;
};

}  // namespace combat
