#pragma once

#include "combat/enemies/TargetType.h"
#include "combat/motion/LookingAt.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Gizmos.h"

namespace combat {

/// An enemy's chase over the navigation mesh. Enabling it starts the chase.
///
/// It plans only while the target is within the search distance, and otherwise walks its last path
/// to the end. It looks at the target whether it chases or not.
class AIFollowPlayer : public engine::Component, public engine::IDrawsGizmos {
public:
    using TargetType = combat::TargetType;

    static void Describe(engine::Type<AIFollowPlayer>& type);

    /// Plans at once.
    void StartFollowing();
    void StopFollowing();
    bool IsFollowing() const { return _recalculateRoutine.IsRunning(); }

    /// Metres a second.
    float Speed() const { return _movementSpeed; }
    void SetSpeed(float speed) { _movementSpeed = speed; }

    engine::Event<float> Moved;  ///< In every physics step in which it walked, with the speed.

private:
    void OnCreate() override;
    void OnEnable() override { StartFollowing(); }
    void OnDisable() override { StopFollowing(); }
    void OnPhysicsStep() override;
    void OnDrawGizmosSelected() override;

    engine::Ref<Damageable> Target() const;
    engine::Routine Recalculate();
    void Plan();
    void StepToward(engine::Vec3 corner);

    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<engine::RigidBody> _body;
    TargetType _target = TargetType::Player;
    Team _team = Team::Enemy;  ///< The team that NearestEnemy chases.
    float _movementSpeed = 0.0f;
    engine::Ref<LookingAt> _lookingAt;  ///< Optional.
    float _searchDistance = 4.0f;
    float _recalulatePathTime = 0.0f;  ///< Seconds of game time between plans.
    float _nextPathToleraste = 0.1f;   ///< Metres within which a corner is reached.

    engine::NavPath _path;
    std::size_t _indexInPath = 0;
    engine::RoutineHandle _recalculateRoutine;
};

}  // namespace combat
