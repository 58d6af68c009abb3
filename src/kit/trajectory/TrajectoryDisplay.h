#pragma once

#include <optional>
#include <vector>

#include "engine/render/Gizmos.h"
#include "kit/trajectory/TrajectoryBase.h"
#include "kit/trajectory/TrajectoryCalculations.h"

namespace kit {

/// Shows the path of a throw as a row of balls, with a marker where it first hits. It makes them
/// all when it is created, and hides them when it is disabled.
class TrajectoryDisplay : public TrajectoryBase, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<TrajectoryDisplay>& type);

    void EnableTrajectory() override { _target->SetActive(true); }
    /// The aim only prompts it: the throw is always `_velocity`, from this object.
    void UpdateTrajectory(engine::Vec3 targetPos) override;
    void DisableTrajectory() override;

    void ShowTrajectory(engine::Ref<engine::Object> source, engine::Vec3 origin, engine::Vec3 speed,
                        engine::Vec3 angularVelocity);
    /// Moves the balls onto a parabola that nothing stops, one time step apart.
    void UpdateTrajectoryBalls(engine::Vec3 origin, engine::Vec3 direction);

    bool UsePhysicMode = false;

private:
    void OnCreate() override;
    void OnDisable() override { Hide(); }
    void OnDestroy() override;
    void OnDrawGizmos() override;

    engine::Ref<engine::Object> MakeMark(engine::Ref<engine::Object> source);
    void PlaceBalls(const TrajectoryCalculationBase::Result& path);
    void Hide();

    engine::Ref<engine::Object>
        _bulletTemplate;                  ///< What is thrown, and what each ball looks like.
    engine::Ref<engine::Object> _target;  ///< Shown while the preview is on.
    engine::Vec3 _velocity;
    engine::Vec3 _angularVelocity;

    std::vector<engine::Ref<engine::Object>> _instances;
    engine::Ref<engine::Object> _rigballTargetInstance;
    std::optional<PhysicCalculation> _physicCalculation;
    std::optional<MathCalculation> _math;
    engine::Vec3 _origin;  ///< Of the last path, for the gizmo.
};

}  // namespace kit
