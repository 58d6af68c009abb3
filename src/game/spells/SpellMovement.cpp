/*
 * Moves spells in straight lines through a movement controller. SpellMovement looks for a target
 * once, on creation, keeps the unit direction to it and takes a step along it at each physics
 * step, while the ice variant steps straight down. StopMovement disables the component, which ends
 * the steps, and Resume enables it again if the spell has not exploded.
 */
#include "game/spells/SpellMovement.h"

#include "combat/motion/ManualMovementController.h"
#include "combat/motion/MotionHandleBase.h"
#include "combat/targeting/EnemiesLogic.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/input/TapPanel.h"
#include "game/spells/SpellController.h"
#include "shell/loop/GameLogic.h"

namespace game {
namespace {

/// A part of the nearest enemy, or that enemy itself when it lists none.
engine::Ref<engine::Transform> ChooseTarget(combat::EnemiesLogic& enemies) {
    const engine::Ref<engine::Transform> enemy = enemies.FindClosest();
    if (!enemy) {
        return nullptr;
    }
    const auto parts = enemy->GetComponent<EnemyDamagablePart>();
    return parts ? parts->GetPart() : enemy;
}

}  // namespace

void StraightSpellMovement::Describe(engine::Type<StraightSpellMovement>& type) {
    type.Field("_movementController", &StraightSpellMovement::_movementController);
    type.Operation("StartMovement", &StraightSpellMovement::StartMovement);
    type.Operation("StopMovement", &StraightSpellMovement::StopMovement);
}

void StraightSpellMovement::StartMovement() {
    _movementController->StartMovement();
}

void StraightSpellMovement::StopMovement() {
    _movementController->StopMovement();
    SetEnabled(false);
}

void StraightSpellMovement::Step(engine::Vec3 direction) {
    if (shell::GameLogic::Instance()) {
        // The goal is one unit ahead of the present position and moves on with it: from (0, 0, 0)
        // along (0, 0, 1) it is (0, 0, 1), and the next step aims further. The flight therefore
        // does not end at the target.
        _movementController->InvokeUpdate(_movementController->Handle()->Position() + direction,
                                          engine::Time::Delta());
    }
}

void SpellMovement::Describe(engine::Type<SpellMovement>& type) {
    type.Extends<StraightSpellMovement>();
    type.Field("_spellController", &SpellMovement::_spellController);
    type.Field("_isAOE", &SpellMovement::_isAOE);
    type.Field("Target", &SpellMovement::Target);
    type.Operation("SetTarget", &SpellMovement::SetTarget);
}

void SpellMovement::SetTarget(engine::Vec3 point) {
    // Only the direction is kept, so the spell flies on past the point. From the origin, a point
    // at (3, 0, 4) gives (0.6, 0, 0.8).
    _direction = engine::Normalized(point - GetTransform().Position());
}

void SpellMovement::Resume() {
    // The explosion disables the controller, so copying its flag keeps an exploded spell still.
    SetEnabled(_spellController->IsEnabled());
}

void SpellMovement::OnCreate() {
    const engine::Ref<combat::EnemiesLogic> enemies = combat::EnemiesLogic::Instance();
    // Without the registry no search is made and _foundNoTarget stays false, so SpellController
    // does not explode the spell at its start.
    if (!enemies) {
        return;
    }
    Target = ChooseTarget(*enemies);
    if (!Target) {
        // SpellController reads this at its start and explodes the spell on the spot.
        _foundNoTarget = true;
        return;
    }
    SetTarget(Target->Position());
    if (const engine::Ref<TapPanel> panel = TapPanel::Instance()) {
        // Each tap replaces the direction in mid-flight; Target stays the one found above.
        panel->OnTap.Add({this, &SpellMovement::SetTarget});
    }
}

void SpellMovement::OnStart() {
    // Left on the muzzle, it would swing with every move of the hand and every turn of the player.
    if (!_isAOE) {
        GetTransform().SetParent(nullptr);
    }
}

void SpellMovement::OnPhysicsStep() {
    if (!_isAOE) {
        Step(_direction);
    }
}

void SpellMovement::OnDestroy() {
    // The panel can outlive the spell, so the handler is taken back here. It can also be gone
    // first, hence the test.
    if (const engine::Ref<TapPanel> panel = TapPanel::Instance()) {
        panel->OnTap.Remove({this, &SpellMovement::SetTarget});
    }
}

void IceSpellMovement::OnCreate() {
    // Only to refresh the registry's Target.
    if (const engine::Ref<combat::EnemiesLogic> enemies = combat::EnemiesLogic::Instance()) {
        ChooseTarget(*enemies);
    }
}

}  // namespace game
