/*
 * Sends a spell off, either at its start or at a later press. Both launchers use LaunchSpell,
 * which turns the spell toward the registry's Target, starts the movement and then calls a hook.
 * The delayed launcher needs that hook to lift its own StopMovement, which StartMovement does not
 * undo.
 */
#include "game/spells/SpellLaunchers.h"

#include "combat/targeting/EnemiesLogic.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/input/TapPanel.h"
#include "game/spells/SpellMovement.h"
#include "shell/loop/GameLogic.h"

namespace game {

void SpellLauncher::Describe(engine::Type<SpellLauncher>& type) {
    type.Field("_movement", &SpellLauncher::_movement);
    type.Operation("LaunchSpell", &SpellLauncher::LaunchSpell);
}

void SpellLauncher::LaunchSpell() {
    const engine::Ref<combat::EnemiesLogic> enemies = combat::EnemiesLogic::Instance();
    if (enemies && enemies->Target) {
        GetTransform().LookAt(enemies->Target->Position());
    }
    _movement->StartMovement();
    OnSpellLaunched();
}

void SpellInstantLaunch::OnStart() {
    if (shell::GameLogic::Instance()) {
        LaunchSpell();
    }
}

void SpellDelayedLaunch::OnStart() {
    // If the pointer is still held, nothing is stopped and the spell flies without a call to
    // LaunchSpell.
    if (shell::GameLogic::Instance() && !TapPanel::Instance()->IsPointerHeld) {
        Movement()->StopMovement();
        _delayed = true;
    }
}

void SpellDelayedLaunch::OnFrame() {
    if (_delayed && engine::Input::IsMousePressed()) {
        LaunchSpell();
    }
}

void SpellDelayedLaunch::OnSpellLaunched() {
    Movement()->Resume();
    PlayerAttackLogic::SetAttackAllowed(true);
    // Makes the launch happen once; otherwise a later press would launch the spell again.
    _delayed = false;
    foundation::EventManager::Invoke("HideControlNotification");
}

}  // namespace game
