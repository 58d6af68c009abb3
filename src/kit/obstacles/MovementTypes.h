#pragma once

#include "engine/core/Math.h"

namespace kit {

/// A flight from a start to a target, at a steady share of the way a second.
class MovementTypeBase {
public:
    virtual ~MovementTypeBase() = default;

    void Init(engine::Vec3 initialPosition, engine::Vec3 targetPosition);
    /// Where it is `delta` seconds further on.
    virtual engine::Vec3 NextPosition(engine::Vec3 targetPosition, float delta) = 0;

    float Speed = 5.0f;  ///< In m/s along the straight line.
    engine::Vec3 InitialPosition;
    float Distance = 0.0f;
    float StepScale = 0.0f;  ///< Progress a second.
    float Progress = 0.0f;   ///< 0..1.

protected:
    virtual void OnInit() = 0;
    void Advance(float delta);
};

class ParabolaMovement : public MovementTypeBase {
public:
    engine::Vec3 NextPosition(engine::Vec3 targetPosition, float delta) override;

private:
    void OnInit() override { _targetArcHeight = _arcHeight * Distance; }

    float _arcHeight = 1.0f;  ///< For each metre of distance.
    float _targetArcHeight = 0.0f;
};

/// Keeps its progress but has no curve: every position is (1, 1, 1).
class QuadraticBezierMovement : public MovementTypeBase {
public:
    engine::Vec3 NextPosition(engine::Vec3 targetPosition, float delta) override;

private:
    void OnInit() override {}

    engine::Vec3 _bending;
};

}  // namespace kit
