#pragma once

#include <algorithm>

#include "engine/scene/Object.h"
#include "foundation/config/ObjectConfig.h"

namespace kit {

/// What all trajectory previews share.
class TrajectoryConfig : public foundation::ObjectConfig<TrajectoryConfig> {
public:
    static void Describe(engine::Type<TrajectoryConfig>& type);

    /// The balls of one display.
    int ObjectsCount() const { return _objectsCount; }
    /// The metres that the aim must move before the path is worked out again.
    float StartCalculateToleraste() const { return _startCalculateToleraste; }
    /// The seconds from one point of a path to the next.
    float TrajectorySimulationToleraste() const { return _trajectorySimulationToleraste; }
    /// The points of a path.
    int SimulationFramesCount() const { return std::max(_simulationFramesCount, 0); }
    /// The points from one ball to the next; at least 1.
    int EmitBallEachSimulationStep() const { return std::max(_emitBallEachSimulationStep, 1); }
    /// A ball's scale, by the index of its point over the number of balls.
    const engine::Curve& SizeByDistance() const { return _sizeByDistance; }
    /// The marker of the first hit.
    engine::Ref<engine::Object> RigballCollisionTemplate() const {
        return _rigballCollisionTemplate;
    }

    // No component reads these.
    engine::Ref<engine::Object> PlayerTemplate() const { return _playerTemplate; }
    engine::Ref<engine::Object> EnemyTemplate() const { return _enemyTemplate; }
    float TargetYWorldPos() const { return _targetYWorldPos; }
    float TargetCalculationToleraste() const { return _targetCalculationToleraste; }

private:
    engine::Ref<engine::Object> _playerTemplate;
    engine::Ref<engine::Object> _enemyTemplate;
    int _objectsCount = 0;
    float _startCalculateToleraste = 0.1f;
    float _trajectorySimulationToleraste = 0.02f;
    int _simulationFramesCount = 100;
    int _emitBallEachSimulationStep = 0;
    engine::Curve _sizeByDistance;
    float _targetYWorldPos = 0.0f;
    float _targetCalculationToleraste = 1.0f;
    engine::Ref<engine::Object> _rigballCollisionTemplate;
};

}  // namespace kit
