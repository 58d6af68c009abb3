/*
 * Filters aim updates by distance before they reach the attached trajectory.
 */
#include "kit/trajectory/TrajectoryCallOptimazed.h"

namespace kit {

void TrajectoryCallOptimazed::Describe(engine::Type<TrajectoryCallOptimazed>& type) {
    type.Namespace("Misc.Trajectory");
    type.Extends<TrajectoryBase>();
    type.Field("_attachedTrajectory", &TrajectoryCallOptimazed::_attachedTrajectory);
}

void TrajectoryCallOptimazed::EnableTrajectory() {
    _xLastPos = engine::kZero;
    _attachedTrajectory->EnableTrajectory();
}

void TrajectoryCallOptimazed::UpdateTrajectory(engine::Vec3 targetPos) {
    const float tolerance = TrajectoryConfig::Instance()->StartCalculateToleraste();
    // Measured from the last aim passed on, not from the last call, so slow movement adds up. With
    // a tolerance of 0.1, moves of 0.04 along a line get through at the third, at 0.12.
    if (glm::distance(_xLastPos, targetPos) > tolerance) {
        _attachedTrajectory->UpdateTrajectory(targetPos);
        _xLastPos = targetPos;
    }
}

}  // namespace kit
