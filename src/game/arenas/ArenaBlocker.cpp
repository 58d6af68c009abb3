/*
 * Opens obstacles when an arena ends. A blocker finds its arena among its parents at reset and
 * listens for the end only while enabled. The gate builds on this: its animator is held off from
 * creation until Unblock, and meanwhile it passes each change of the enemy count to its counter.
 */
#include "game/arenas/ArenaBlocker.h"

#include "engine/animation/Animator.h"
#include "game/arenas/Arena.h"

namespace game {

void ArenaBlocker::Describe(engine::Type<ArenaBlocker>& type) {
    type.Namespace("Main.Levels.Arenas");
    type.Field("AttachedArena", &ArenaBlocker::_attachedArena);
    type.Field("onUnblock", &ArenaBlocker::onUnblock);
    type.Operation("Init", &ArenaBlocker::Init);
    type.Operation("Unblock", &ArenaBlocker::Unblock);
}

void ArenaBlocker::OnReset() {
    _attachedArena = GetComponentInParent<Arena>();
}

void ArenaBlocker::OnEnable() {
    // Needs an arena to be set by now, from OnReset, the stored field or Init.
    _attachedArena->Callbacks().onEndArena.Add({this, &ArenaBlocker::Unblock});
}

void ArenaBlocker::OnDisable() {
    if (_attachedArena) {
        _attachedArena->Callbacks().onEndArena.Remove({this, &ArenaBlocker::Unblock});
    }
}

void ArenaEnemyCounter::Describe(engine::Type<ArenaEnemyCounter>& type) {
    type.Namespace("Main.Levels.Arenas");
}

void ArenaGate::Describe(engine::Type<ArenaGate>& type) {
    type.Namespace("Main.Levels.Arenas");
    type.Extends<ArenaBlocker>();
    type.Field("_animator", &ArenaGate::_animator);
    type.Field("_counter", &ArenaGate::_counter);
}

void ArenaGate::Unblock() {
    _animator->SetEnabled(true);
    // No more counts are wanted once the gate is open; enabling it again subscribes anew.
    AttachedArena()->Callbacks().onEnemyCountChange.Remove({this, &ArenaGate::OnEnemyCountChanged});
}

void ArenaGate::OnReset() {
    ArenaBlocker::OnReset();
    _animator = GetComponentInChildren<engine::Animator>();
    _counter = GetComponentInChildren<ArenaEnemyCounter>();
}

void ArenaGate::OnCreate() {
    // Left enabled, the animator could play the opening before the arena has ended.
    _animator->SetEnabled(false);
}

void ArenaGate::OnEnable() {
    ArenaBlocker::OnEnable();
    AttachedArena()->Callbacks().onEnemyCountChange.Add({this, &ArenaGate::OnEnemyCountChanged});
}

void ArenaGate::OnEnemyCountChanged(int count) {
    // The maximum is fixed at the arena's creation, so the count can exceed it: three enemies plus
    // one added later gives 4 of 3.
    _counter->UpdateEnemyCount(count, AttachedArena()->MaxEnemyCount());
}

}  // namespace game
