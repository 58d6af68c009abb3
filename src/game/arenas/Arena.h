#pragma once

#include <vector>

#include "engine/data/Callbacks.h"
#include "engine/physics/ContactListener.h"
#include "foundation/timing/ExtendedComponent.h"

namespace combat {
class Damageable;
}

namespace game {

enum class EnemyEvents {
    EnemyEnded,  ///< An arena has ended.
};
ENGINE_ENUM_NAMES(EnemyEvents, EnemyEnded)

class Arena;

/// Makes an enemy one that an arena can list.
class ArenaEnemy : public engine::Component {
public:
    static void Describe(engine::Type<ArenaEnemy>& type);

    engine::Ref<Arena> AttachedArena;
    engine::Ref<combat::Damageable> Damageable;

private:
    void OnReset() override;
};

/// A fight: it starts whenever the player enters its trigger, and ends when the last of its enemies
/// dies, started or not. One with no enemies never ends by itself.
///
/// Targets are chosen arena by arena, by the name of the object and in the order of creation, so
/// the arenas of a level need different names.
class Arena : public foundation::ExtendedComponent, public engine::IContactListener {
public:
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Callbacks<int> onEnemyCountChange;  ///< With how many live.
        engine::Callbacks<> onStartArena;
        engine::Callbacks<> onEndArena;
    };

    static void Describe(engine::Type<Arena>& type);

    Events& Callbacks() { return _events; }
    /// How many enemies it was created with.
    int MaxEnemyCount() const { return _maxEnemyCount; }
    bool IsStarted() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }

    virtual void StartArena();
    virtual void EndArena();
    void AddEnemy(engine::Ref<ArenaEnemy> enemy);

protected:
    void OnReset() override;

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Register(engine::Ref<ArenaEnemy> enemy);
    void OnEnemyDied(combat::Damageable& enemy);

    std::vector<engine::Ref<ArenaEnemy>> _enemies;
    Events _events;

    int _maxEnemyCount = 0;
    int _aliveEnemyCount = 0;
    bool _isStarted = false;
    bool _isCompleted = false;
};

/// An arena whose reset also attaches the blockers below it.
class StealthArena : public Arena {
public:
    static void Describe(engine::Type<StealthArena>& type);

private:
    void OnReset() override;
};

/// An arena through which wiring can win the level.
class FinishArena : public Arena {
public:
    static void Describe(engine::Type<FinishArena>& type);

    void FinishLevel();
};

}  // namespace game
