#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class Arena;

/// Something in the way that opens when its arena ends.
class ArenaBlocker : public engine::Component {
public:
    static void Describe(engine::Type<ArenaBlocker>& type);

    engine::Ref<Arena> AttachedArena() const { return _attachedArena; }
    /// Counts from the next time it is enabled.
    void Init(engine::Ref<Arena> arena) { _attachedArena = arena; }
    virtual void Unblock() { onUnblock.Invoke(); }

    engine::Callbacks<> onUnblock;

protected:
    void OnReset() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Arena> _attachedArena;
};

/// Where a gate would show how many enemies are left. It shows nothing.
class ArenaEnemyCounter : public engine::Component {
public:
    static void Describe(engine::Type<ArenaEnemyCounter>& type);

    void UpdateEnemyCount(int /*currentValue*/, int /*maximumValue*/) {}
};

/// A blocker that opens by letting its animator play, in place of `onUnblock`.
class ArenaGate : public ArenaBlocker {
public:
    static void Describe(engine::Type<ArenaGate>& type);

    void Unblock() override;

private:
    void OnReset() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnEnemyCountChanged(int count);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<ArenaEnemyCounter> _counter;
};

}  // namespace game
