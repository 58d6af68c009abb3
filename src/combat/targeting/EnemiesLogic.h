#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/damage/Damageable.h"
#include "foundation/events/EventDisposal.h"
#include "shell/FirstInstance.h"

namespace combat {

/// The scene's registry of the enemies that arenas own, and the one place where a target is chosen.
///
/// A win or a loss empties it, and a level's entries leave it when the next level is loaded.
class EnemiesLogic : public engine::Component, public shell::FirstInstance<EnemiesLogic> {
public:
    static void Describe(engine::Type<EnemiesLogic>& type);

    /// Lists an enemy, until it dies, under the name of its arena.
    void Register(engine::Ref<Damageable> enemy, const std::string& name);
    /// Raises "StartMove" when it was the last of its arena, and then "UpdateTarget" in any case.
    void Unregister(engine::Ref<Damageable> enemy);
    void Clear();

    /// The living enemy of the first listed arena that is nearest to the player, which also becomes
    /// Target. With none, Target stays as it was.
    engine::Ref<engine::Transform> FindClosest(bool isNew = false);
    /// Refreshes Enemies.
    void FindEnemies();

    void SetupCurrentEnemies(Damageable::List enemies) { CurrentEnemies = std::move(enemies); }
    void ResetCurrentEnemies() { CurrentEnemies.clear(); }

    /// The whole Enemy team as of the last level load or game start.
    std::vector<engine::Ref<engine::Transform>> Enemies;
    engine::Ref<engine::Transform> Target;
    Damageable::List CurrentEnemies;  ///< Of the running arena.
    /// In the order they first registered. Whoever passes an arena removes the first name.
    std::vector<std::string> Arenas;

private:
    struct ArenaEnemy {
        std::string Name;
        engine::Ref<combat::Damageable> Damageable;
        /// The frame in which it was registered; none once a level load has seen it.
        std::optional<std::int64_t> arrival;
    };

    void OnCreate() override;
    void OnDestroy() override;

    void OnLevelLoaded();
    void ListArena(const std::string& name);

    std::vector<ArenaEnemy> _enemies;
    Damageable::List _candidates;  ///< Scratch space for FindClosest.
    foundation::EventDisposal _disposal;
};

}  // namespace combat
