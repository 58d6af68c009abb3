#pragma once

#include "kit/trajectory/TrajectoryBase.h"
#include "kit/trajectory/TrajectoryConfig.h"

namespace kit {

/// Stands before another trajectory, and spares it the updates in which the aim has hardly moved.
class TrajectoryCallOptimazed : public TrajectoryBase {
public:
    static void Describe(engine::Type<TrajectoryCallOptimazed>& type);

    void EnableTrajectory() override;
    void UpdateTrajectory(engine::Vec3 targetPos) override;
    void DisableTrajectory() override { _attachedTrajectory->DisableTrajectory(); }

private:
    engine::Ref<TrajectoryBase> _attachedTrajectory;
    engine::Vec3 _xLastPos;  ///< The last aim that was passed on.
};

}  // namespace kit
