/*
 * Runs a fight from the player's entry to the last enemy's death. Creation registers each enemy,
 * which counts it, subscribes to its death and reports it to EnemiesLogic. Starting hands the
 * targets over and allows attacks; ending takes both back and announces it, first to the arena's
 * own listeners and then through the event manager. The live count alone triggers the automatic
 * end, while wiring can call the start and end directly.
 */
#include "game/arenas/Arena.h"

#include "combat/damage/Damageable.h"
#include "combat/targeting/EnemiesLogic.h"
#include "engine/physics/Collider.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "game/arenas/ArenaBlocker.h"
#include "game/attack/PlayerAttackLogic.h"
#include "shell/loop/Player.h"

namespace game {

using combat::EnemiesLogic;
using foundation::EventManager;

void ArenaEnemy::Describe(engine::Type<ArenaEnemy>& type) {
    type.Field("AttachedArena", &ArenaEnemy::AttachedArena);
    type.Field("Damageable", &ArenaEnemy::Damageable);
}

void ArenaEnemy::OnReset() {
    Damageable = GetComponent<combat::Damageable>();
}

void Arena::Events::Describe(engine::Type<Events>& type) {
    type.Field("onEnemyCountChange", &Events::onEnemyCountChange);
    type.Field("onStartArena", &Events::onStartArena);
    type.Field("onEndArena", &Events::onEndArena);
}

void Arena::Describe(engine::Type<Arena>& type) {
    type.Namespace("Main.Levels");
    type.Field("_enemies", &Arena::_enemies);
    type.Field("_events", &Arena::_events);
    type.Operation("StartArena", &Arena::StartArena);
    type.Operation("EndArena", &Arena::EndArena);
    type.Operation("AddEnemy", &Arena::AddEnemy);
}

// Attacks and targets are in place before onStartArena fires, so its listeners find the fight
// ready. Null entries are skipped.
void Arena::StartArena() {
    _isCompleted = false;
    _isStarted = true;
    PlayerAttackLogic::SetAttackAllowed(true);
    combat::Damageable::List enemies;
    for (const engine::Ref<ArenaEnemy>& enemy : _enemies) {
        if (enemy) {
            enemies.push_back(enemy->Damageable);
        }
    }
    EnemiesLogic::Instance()->SetupCurrentEnemies(std::move(enemies));
    _events.onStartArena.Invoke();
}

void Arena::EndArena() {
    _isCompleted = true;
    _isStarted = false;
    PlayerAttackLogic::SetAttackAllowed(false);
    EnemiesLogic::Instance()->ResetCurrentEnemies();
    _events.onEndArena.Invoke();
    EventManager::Invoke(EnemyEvents::EnemyEnded);
}

// The list feeds the targets of the next StartArena, while Register does the counting.
// MaxEnemyCount stays as it was.
void Arena::AddEnemy(engine::Ref<ArenaEnemy> enemy) {
    _enemies.push_back(enemy);
    Register(enemy);
}

void Arena::OnReset() {
    _enemies = GetComponentsInChildren<ArenaEnemy>();
}

void Arena::OnCreate() {
    // A copy, since what the count is wired to may add an enemy.
    for (const engine::Ref<ArenaEnemy>& enemy : std::vector(_enemies)) {
        Register(enemy);
    }
    // Taken from the count, not the list size, so null entries don't matter: three entries with
    // one null give 2.
    _maxEnemyCount = _aliveEnemyCount;
}

void Arena::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<shell::Player>()) {
        StartArena();
    }
}

void Arena::Register(engine::Ref<ArenaEnemy> enemy) {
    if (!enemy) {
        return;
    }
    ++_aliveEnemyCount;
    enemy->AttachedArena = this;
    // Register reads Damageable unchecked, so every enemy that is listed must have it set.
    enemy->Damageable->Died.Add({this, &Arena::OnEnemyDied});
    EnemiesLogic::Instance()->Register(enemy->Damageable, Name());
    _events.onEnemyCountChange.Invoke(_aliveEnemyCount);
}

void Arena::OnEnemyDied(combat::Damageable& enemy) {
    // Unsubscribing first means that a repeated death signal from the same enemy cannot lower the
    // count twice.
    enemy.Died.Remove({this, &Arena::OnEnemyDied});
    --_aliveEnemyCount;
    _events.onEnemyCountChange.Invoke(_aliveEnemyCount);
    // Count listeners have already heard 0 when onEndArena fires. ArenaGate relies on this order,
    // as it drops its count subscription on opening.
    if (_aliveEnemyCount <= 0) {
        EndArena();
    }
}

void StealthArena::Describe(engine::Type<StealthArena>& type) {
    type.Namespace("Main.Levels.Arenas");
    type.Extends<Arena>();
}

// Links the blockers from the arena's side, in addition to the parent search in
// ArenaBlocker::OnReset.
void StealthArena::OnReset() {
    Arena::OnReset();
    for (const engine::Ref<ArenaBlocker>& blocker : GetComponentsInChildren<ArenaBlocker>()) {
        blocker->Init(this);
    }
}

void FinishArena::Describe(engine::Type<FinishArena>& type) {
    type.Namespace("Main.Levels.Arenas");
    type.Extends<Arena>();
    type.Operation("FinishLevel", &FinishArena::FinishLevel);
}

// Does not wait for the enemies to die. Ending first means attacks are off and EnemyEnded has gone
// out before Win is raised.
void FinishArena::FinishLevel() {
    EndArena();
    EventManager::Invoke(foundation::MainEnumEvent::Win);
}

}  // namespace game
