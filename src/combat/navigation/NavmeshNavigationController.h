#pragma once

#include "combat/motion/MovementControllerBase.h"
#include "combat/navigation/NavMeshPathProvider.h"
#include "combat/paths/NavigationControllerBase.h"
#include "combat/paths/PathFollower.h"
#include "engine/navigation/NavAgent.h"

namespace combat {

/// Leads a body from corner to corner of a plan on the navigation mesh, and plans afresh at
/// intervals. Its user calls Init first, and UpdateRoute for every step.
class NavmeshNavigationController : public NavigationControllerBase {
public:
    static void Describe(engine::Type<NavmeshNavigationController>& type);

    /// The plans are written into that provider.
    void Init(engine::Ref<NavMeshPathProvider> pathProvider) { _pathProvider = pathProvider; }

    bool IsActive() const override { return !IsDestinationReached() && IsMoving(); }
    bool IsDestinationReached() const override;
    /// Does nothing before StartMovement, or past the last corner.
    void UpdateRoute(float deltaTime) override;
    /// Takes the nearest point of the mesh in its place, when there is a mesh.
    void SetDestination(engine::Vec3 destination) override;
    void SetPosition(engine::Vec3 position) override;

    void StartMovement();
    void StopMovement() { _recalculateRoutine.Stop(); }
    /// Plans afresh from where the body is, unless it is past the last corner.
    void Recalculate();

    engine::Vec3 GetVelocityAtTarget(engine::Vec3 target) const;
    /// Whether what is left is within the tolerance and this frame's step.
    bool IsReachPoint(engine::Vec3 from, engine::Vec3 to) const;

private:
    void OnCreate() override;

    bool IsMoving() const { return _recalculateRoutine.IsRunning(); }
    engine::Vec3 HandlePosition() const { return _movementController->Handle()->Position(); }
    engine::Routine RecalculateAtIntervals();

    engine::Ref<PathFollower> _follower;  ///< Keeps the index of the next corner.
    engine::Ref<MovementControllerBase> _movementController;
    engine::Ref<engine::NavAgent> _agent;
    float _recalculatePathTime = 0.0f;  ///< Seconds of game time.
    float _nextPathTolerance = 0.1f;    ///< Metres; keep it above half a step.
    engine::Ref<NavMeshPathProvider> _pathProvider;
    engine::RoutineHandle _recalculateRoutine;
    bool _hasDestination = false;
};

}  // namespace combat
