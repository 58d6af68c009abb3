/*
 * Keeps the list of arena enemies and answers which one to target. Register adds an entry and
 * listens for the enemy's death, which leads to Unregister and its events. Arenas holds the names
 * in order, and FindClosest looks only at the first. OnLevelLoaded drops the entries of the former
 * level and rebuilds Arenas from the rest.
 */
#include "combat/targeting/EnemiesLogic.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/scene/TransformExtensions.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/Player.h"

namespace combat {

using foundation::EventManager;

void EnemiesLogic::Describe(engine::Type<EnemiesLogic>& type) {
    type.Operation("Unregister", &EnemiesLogic::Unregister);
    type.Operation("Clear", &EnemiesLogic::Clear);
    type.Operation("FindClosest", &EnemiesLogic::FindClosest);
    type.Operation("FindEnemies", &EnemiesLogic::FindEnemies);
    type.Operation("SetupCurrentEnemies", &EnemiesLogic::SetupCurrentEnemies);
    type.Operation("ResetCurrentEnemies", &EnemiesLogic::ResetCurrentEnemies);
}

void EnemiesLogic::Register(engine::Ref<Damageable> enemy, const std::string& name) {
    // The handler outlasts Clear, so an enemy that dies after a win or a loss still reaches
    // Unregister, which then finds no entry.
    enemy->Died.Add({this, &EnemiesLogic::Unregister});
    _enemies.push_back({name, enemy, engine::Time::FrameCount()});
    ListArena(name);
}

// The arena's name stays in Arenas even when its last enemy goes. Both events are raised after the
// entry is erased, so a handler that calls FindClosest no longer meets this enemy.
void EnemiesLogic::Unregister(engine::Ref<Damageable> enemy) {
    const auto entry =
        std::ranges::find(_enemies.rbegin(), _enemies.rend(), enemy, &ArenaEnemy::Damageable);
    if (entry != _enemies.rend()) {
        // Counted before the erase, while the entry can still be read. With entries A, A, B,
        // losing B counts 1 and ends its arena; losing an A counts 2 and does not.
        const bool wasLast = std::ranges::count(_enemies, entry->Name, &ArenaEnemy::Name) == 1;
        // A reverse iterator's base is the element after the one it refers to, so it is advanced
        // by one first to erase the entry itself.
        _enemies.erase(std::next(entry).base());
        if (wasLast) {
            EventManager::Invoke("StartMove");
        }
    }
    EventManager::Invoke("UpdateTarget");
}

void EnemiesLogic::Clear() {
    _enemies.clear();
    Arenas.clear();
}

engine::Ref<engine::Transform> EnemiesLogic::FindClosest(bool /*isNew*/) {
    if (Arenas.empty()) {
        return nullptr;
    }
    // Cleared rather than recreated, which keeps the vector's capacity between calls.
    _candidates.clear();
    for (const ArenaEnemy& entry : _enemies) {
        if (entry.Name == Arenas.front() && entry.Damageable && entry.Damageable->IsAlive()) {
            _candidates.push_back(entry.Damageable);
        }
    }
    const engine::Ref<Damageable> closest = foundation::TransformExtensions::FindClosed(
        _candidates, shell::Player::Instance()->GetTransform().Position());
    if (!closest) {
        return nullptr;
    }
    Target = closest->GetTransform();
    return Target;
}

void EnemiesLogic::FindEnemies() {
    Enemies.clear();
    for (const engine::Ref<Damageable>& enemy : Damageable::GetAll(Team::Enemy)) {
        Enemies.push_back(enemy->GetTransform());
    }
}

void EnemiesLogic::OnCreate() {
    // An object that fails to claim the instance subscribes to nothing, so events are not handled
    // twice.
    if (!ClaimInstance()) {
        return;
    }
    shell::LevelManager::LevelLoaded->Add({this, &EnemiesLogic::OnLevelLoaded});
    using enum shell::GameStatesEM;
    EventManager::Add(StartGame, {this, &EnemiesLogic::FindEnemies}).AddTo(_disposal);
    EventManager::Add(OnFail, {this, &EnemiesLogic::Clear}).AddTo(_disposal);
    EventManager::Add(OnWin, {this, &EnemiesLogic::Clear}).AddTo(_disposal);
}

void EnemiesLogic::OnDestroy() {
    _disposal.Dispose();
}

void EnemiesLogic::OnLevelLoaded() {
    // The old level may linger until the end of the frame, under the same arena names. What tells
    // the new one's enemies apart is that they registered during the build that has just ended.
    std::erase_if(_enemies, [](const ArenaEnemy& entry) {
        // An empty arrival is unequal to every frame number, so entries that an earlier load has
        // seen are always dropped, even when two loads end in the same frame.
        return entry.arrival != engine::Time::FrameCount();
    });
    Arenas.clear();
    // The entries kept their order, so Arenas again follows the order of registration.
    for (ArenaEnemy& entry : _enemies) {
        entry.arrival.reset();
        ListArena(entry.Name);
    }
    FindEnemies();
}

void EnemiesLogic::ListArena(const std::string& name) {
    if (std::ranges::find(Arenas, name) == Arenas.end()) {
        Arenas.push_back(name);
    }
}

}  // namespace combat
