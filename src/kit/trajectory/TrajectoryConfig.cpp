/*
 * Registers the stored settings of the trajectory previews by name. The fields keep the raw
 * numbers, and limits are applied by the getters in the header.
 */
#include "kit/trajectory/TrajectoryConfig.h"

namespace kit {

void TrajectoryConfig::Describe(engine::Type<TrajectoryConfig>& type) {
    type.Namespace("Misc.Trajectory");
    type.Field("_playerTemplate", &TrajectoryConfig::_playerTemplate);
    type.Field("_enemyTemplate", &TrajectoryConfig::_enemyTemplate);
    type.Field("_objectsCount", &TrajectoryConfig::_objectsCount);
    type.Field("_startCalculateToleraste", &TrajectoryConfig::_startCalculateToleraste);
    type.Field("_trajectorySimulationToleraste", &TrajectoryConfig::_trajectorySimulationToleraste);
    // With the defaults, 100 points at 0.02 seconds, PhysicCalculation steps the scene through 2
    // seconds.
    type.Field("_simulationFramesCount", &TrajectoryConfig::_simulationFramesCount);
    // The default of 0 is read as 1, without which PlaceBalls would put all balls on one point.
    type.Field("_emitBallEachSimulationStep", &TrajectoryConfig::_emitBallEachSimulationStep);
    type.Field("_sizeByDistance", &TrajectoryConfig::_sizeByDistance);
    type.Field("_targetYWorldPos", &TrajectoryConfig::_targetYWorldPos);
    type.Field("_targetCalculationToleraste", &TrajectoryConfig::_targetCalculationToleraste);
    type.Field("_rigballCollisionTemplate", &TrajectoryConfig::_rigballCollisionTemplate);
}

}  // namespace kit
