#pragma once

#include "engine/scene/Component.h"

namespace kit {

/// A preview of a throw, as an aiming control sees it.
class TrajectoryBase : public engine::Component {
public:
    static void Describe(engine::Type<TrajectoryBase>& type) {
        type.Namespace("Misc.Trajectory");
        type.Operation("EnableTrajectory", &TrajectoryBase::EnableTrajectory);
        type.Operation("UpdateTrajectory", &TrajectoryBase::UpdateTrajectory);
        type.Operation("DisableTrajectory", &TrajectoryBase::DisableTrajectory);
    }

    virtual void EnableTrajectory() = 0;
    virtual void UpdateTrajectory(engine::Vec3 targetPos) = 0;
    virtual void DisableTrajectory() = 0;
};

}  // namespace kit
