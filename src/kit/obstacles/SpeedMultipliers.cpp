/*
 * Scales an obstacle's speed by a curve on each physics step. The factor is applied to a
 * remembered base speed and not to the current one, so factors do not pile up, and disabling puts
 * the base back.
 */
#include "kit/obstacles/SpeedMultipliers.h"

#include <utility>

#include "engine/time/Time.h"

namespace kit {

float SpeedCurve::NextFactor() {
    // The curve is read at the time before the step, so the first factor is the one at 0.
    return _speedMultiply.Evaluate(std::exchange(_time, _time + engine::Time::FixedStep()));
}

void DynamicMultiplySpeed::Describe(engine::Type<DynamicMultiplySpeed>& type) {
    type.Namespace("Durrow.Entities.Tweener.Extensions");
    type.Field("_speedMultiply", &DynamicMultiplySpeed::_speedMultiply);
}

void DynamicMultiplySpeed::OnDisable() {
    if (_expandable) {
        _expandable->Dynamic().Speed = _initialSpeed;
    }
}

void ObstacleMultiplySpeed::Describe(engine::Type<ObstacleMultiplySpeed>& type) {
    type.Namespace("Misc.Entities.DynamicObstacles.Extentions");
    type.Field("_speedMultiply", &ObstacleMultiplySpeed::_speedMultiply);
}

void ObstacleMultiplySpeed::OnPhysicsStep() {
    _dynamicObstacle->SetSpeed(_startSpeed.value_or(0.0f) * NextFactor());
}

void ObstacleMultiplySpeed::OnDisable() {
    // Disabled before OnStart, it has no speed to give back.
    if (_dynamicObstacle && _startSpeed) {
        _dynamicObstacle->SetSpeed(*_startSpeed);
    }
}

}  // namespace kit
