#include "kit/obstacles/MovementTypes.h"

#include <algorithm>

namespace kit {

using engine::Vec3;

void MovementTypeBase::Init(Vec3 initialPosition, Vec3 targetPosition) {
    InitialPosition = initialPosition;
    Distance = glm::distance(initialPosition, targetPosition);
    Progress = 0.0f;
    StepScale = Speed / Distance;
    OnInit();
}

void MovementTypeBase::Advance(float delta) {
    // In this order, so that a flight of no length arrives even when the product is not a number.
    Progress = std::min(1.0f, Progress + StepScale * delta);
}

Vec3 ParabolaMovement::NextPosition(Vec3 targetPosition, float delta) {
    Advance(delta);
    const float lift = 4.0f * Progress * (1.0f - Progress) * _targetArcHeight;
    return engine::LerpUnclamped(InitialPosition, targetPosition, Progress) + engine::kUp * lift;
}

Vec3 QuadraticBezierMovement::NextPosition(Vec3 /*targetPosition*/, float delta) {
    Advance(delta);
    return engine::kOne;
}

}  // namespace kit
