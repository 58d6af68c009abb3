/*
 * Picks the closest enemy, marks it through its TargetObserver and hands the direction towards it
 * to SmoothLookAtTarget. UpdateTarget does this on StartGame, on the "UpdateTarget" event and
 * after PassComplete. While AttackCanMoved() holds, the direction is set to zero instead, both
 * there and by a routine that checks once a second.
 */
#include "game/levels/PlayerLookAtAI.h"

#include "combat/motion/SmoothLookAtTarget.h"
#include "combat/targeting/EnemiesLogic.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/combos/TargetObserver.h"
#include "shell/loop/GameEvents.h"

namespace game {
namespace {

using combat::EnemiesLogic;
using foundation::EventManager;

constexpr float kDragCheckSeconds = 1.0f;

}  // namespace

void PlayerLookAtAI::Describe(engine::Type<PlayerLookAtAI>& type) {
    type.Field("_smoothLookAtTarget", &PlayerLookAtAI::_smoothLookAtTarget);
    type.Operation("UpdateTarget", &PlayerLookAtAI::UpdateTarget);
    type.Operation("PassComplete", &PlayerLookAtAI::PassComplete);
}

void PlayerLookAtAI::UpdateTarget() {
    const engine::Ref<engine::Transform> enemy = EnemiesLogic::Instance()->FindClosest();
    if (!enemy) {
        return;
    }
    if (PlayerAttackLogic::AttackCanMoved()) {
        // Returns before the marking below, so the enemy marked earlier keeps its mark while the
        // direction is cleared.
        _smoothLookAtTarget->SetTargetDirection(engine::kZero);
        return;
    }
    engine::Log::Info("Update");
    // The old mark goes off before the new one comes on. When the same enemy is the closest again,
    // the opposite order would leave it unmarked.
    if (_target) {
        _target->SetActivate(false);
    }
    _target = enemy->GetComponent<TargetObserver>();
    _target->SetActivate(true);
    LookAt(enemy->Position());
}

void PlayerLookAtAI::PassComplete() {
    std::vector<std::string>& arenas = EnemiesLogic::Instance()->Arenas;
    // Erasing the first element of an empty vector is undefined, hence the test. The entry has to
    // go before UpdateTarget searches, or the search would still be for the arena that has ended.
    if (!arenas.empty()) {
        arenas.erase(arenas.begin());
    }
    UpdateTarget();
}

void PlayerLookAtAI::OnCreate() {
    EventManager::Add(shell::GameStatesEM::StartGame, {this, &PlayerLookAtAI::UpdateTarget})
        .AddTo(_disposal);
    EventManager::Add("UpdateTarget", {this, &PlayerLookAtAI::UpdateTarget}).AddTo(_disposal);
    StartRoutine(YieldToDragging());
}

void PlayerLookAtAI::OnDestroy() {
    _disposal.Dispose();
}

void PlayerLookAtAI::LookAt(engine::Vec3 point) {
    const engine::Vec3 direction = point - GetTransform().Position();
    // The vector is not normalised: from (0, 0, 2) to an enemy at (0, 0, 7) it is (0, 0, 5). An
    // unchanged one is not passed on again.
    if (direction != _smoothLookAtTarget->TargetDirection()) {
        engine::Log::Info("Look");
        _smoothLookAtTarget->SetTargetDirection(direction);
    }
}

engine::Routine PlayerLookAtAI::YieldToDragging() {
    while (IsEnabled()) {
        // Waiting comes first, so the earliest check is a second after creation. The loop just
        // clears the direction; a new one comes from UpdateTarget.
        co_await engine::Seconds(kDragCheckSeconds);
        if (PlayerAttackLogic::AttackCanMoved()) {
            _smoothLookAtTarget->SetTargetDirection(engine::kZero);
        }
    }
}

}  // namespace game
