#pragma once

#include <memory>

#include "engine/render/Gizmos.h"
#include "kit/obstacles/Motion.h"

namespace kit {

/// How a DynamicObstacle's value places its body.
class DynamicMovingType : public Motion<engine::RigidBody> {};

class Moving : public DynamicMovingType, public Slide {
public:
    static void Describe(engine::Type<Moving>& type);

    void Update(float normalValue) override;
    void DrawGizmos(const engine::RigidBody& body) const override { DrawRange(body.Position()); }

private:
    void OnInit(const IMovable& /*target*/) override { StartAt(Handle().Position()); }
};

class Rotating : public DynamicMovingType, public Turn {
public:
    static void Describe(engine::Type<Rotating>& type);

    void Update(float normalValue) override { Handle().MoveRotation(RotationAt(normalValue)); }

private:
    void OnInit(const IMovable& target) override;
};

/// Moves a kinematic body to and fro, or round and round, in each physics step while enabled.
class DynamicObstacle : public engine::Component, public IMovable, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<DynamicObstacle>& type);

    bool StartMoveFromThisPosition() const override { return _startMoveFromThisPosition; }
    void SetStartMoveFromThisPosition(bool fromHere) { _startMoveFromThisPosition = fromHere; }
    /// Units of time a second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    float Value() const { return _value; }
    /// Clamps to 0..1 and moves the body. Throws without a motion type.
    void SetValue(float value);
    /// Makes the body kinematic and hands it to the motion type.
    void ValidateAndFixData();

    std::shared_ptr<DynamicMovingType> MovingType;
    AutoModeLoopType AutoLoopType = AutoModeLoopType::PingPong;
    engine::Ref<engine::RigidBody> Handler;

private:
    void OnPhysicsStep() override;
    void OnDrawGizmosSelected() override;

    float _speed = 0.0f;
    bool _autoMove = true;  ///< Cleared, only SetValue moves it.
    bool _startMoveFromThisPosition = true;
    float _value = 0.0f;
    float _time = 0.0f;
};

}  // namespace kit
