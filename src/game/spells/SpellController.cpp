/*
 * Runs a spell from its release to its explosion. Init hands the damage parameters to the spell's
 * parts, enables the component and schedules the end of its life. A contact, that timer, a
 * StartMove event or the lack of a target then leads to InvokeExplosion, where the enabled flag
 * ensures that the explosion runs once.
 */
#include "game/spells/SpellController.h"

#include "combat/spawning/SceneObject.h"
#include "foundation/events/EventManager.h"
#include "game/areas/IceAOEComponent.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/attack/PlayerAttackStateMachine.h"
#include "game/damage/ContinousDamageCollider.h"
#include "game/explosions/DealDamageOnExplosion.h"
#include "game/spells/SpellEvents.h"
#include "game/spells/SpellMovement.h"
#include "game/spells/SpellVisual.h"
#include "shell/vibration/VibrationActions.h"

namespace game {

using foundation::EventManager;

void SpellController::Describe(engine::Type<SpellController>& type) {
    type.Field("_movement", &SpellController::_movement);
    type.Field("_visual", &SpellController::_visual);
    type.Field("_explosion", &SpellController::_explosion);
    type.Field("_explosionAction", &SpellController::_explosionAction);
    type.Field("_continousDamageCollider", &SpellController::_continousDamageCollider);
    type.Field("_fustSpell", &SpellController::_fustSpell);
    type.Field("_effects", &SpellController::_effects);
    type.Field("_lifeTimeAfterExplode", &SpellController::_lifeTimeAfterExplode);
    type.Field("_onExplode", &SpellController::_onExplode);
    type.Field("_vibrationAction", &SpellController::_vibrationAction);
    type.Field("_timeToNextShoot", &SpellController::_timeToNextShoot);
    type.Field("_lifeTime", &SpellController::_lifeTime);
    type.Field("_ice", &SpellController::_ice);
    type.Field("_isAOE", &SpellController::_isAOE);
    type.Operation("InvokeExplosion", &SpellController::InvokeExplosion);
    type.Operation("Allowed", &SpellController::Allowed);
    type.Operation("Ended", &SpellController::Ended);
}

void SpellController::Init(const combat::DamageParameterList& parameters, float power, bool isAoe,
                           combat::HandType hand) {
    _explosionAction->SetParameters(parameters, power, hand);
    if (_continousDamageCollider) {
        _continousDamageCollider->SetParameters(parameters);
    }
    if (_ice) {
        _ice->Setup(parameters);
    }
    // Delayed calls rather than routines, which would end when the caster switches the spell off.
    if (!isAoe) {
        // Attacks stay off until the delayed call to Allowed, 0.25 seconds later by default, which
        // spaces out the shots.
        PlayerAttackLogic::SetAttackAllowed(false);
        CallAfter(_timeToNextShoot, "Allowed");
    }
    // This arms the spell, since InvokeExplosion does nothing while the component is disabled.
    SetEnabled(true);
    _visual->SetupByPower(power);
    if (_lifeTime > 0.0f) {
        CallAfter(_lifeTime, "Ended");
    }
    EventManager::Invoke<combat::DamageParameterList>("DamageParametrs", parameters);
}

void SpellController::InvokeExplosion() {
    if (!IsEnabled()) {
        return;
    }
    // Cleared before the rest, so that a call that comes back here during the explosion stops at
    // the test above instead of exploding the spell again.
    SetEnabled(false);
    _movement->StopMovement();
    // The target is null for a spell that found no enemy.
    _explosion->Boom(_movement->Target);
    _onExplode.Invoke();
    if (!_isAOE) {
        combat::SceneObject::Destroy(GetObject(), _lifeTimeAfterExplode);
    }
    // The machine should not go on holding a spell that is spent.
    if (const auto machine = PlayerAttackStateMachine::Instance()) {
        machine->ActiveSpell = nullptr;
    }
    EventManager::Invoke(SpellEvents::Exploded);
    _vibrationAction->Fire();
    // Ends the StartMove subscription, so a spell that lingers for _lifeTimeAfterExplode is not
    // cut short by that event.
    _disposal.Dispose();
}

void SpellController::Allowed() {
    PlayerAttackLogic::SetAttackAllowed(true);
}

// An area spell needs the destruction here, because its explosion leaves the object in place. For
// other spells it replaces the wait of _lifeTimeAfterExplode.
void SpellController::Ended() {
    InvokeExplosion();
    engine::Destroy(GetObject());
}

void SpellController::OnCreate() {
    if (_effects) {
        _effects->SetActive(false);
    }
    EventManager::Add("StartMove", {this, &SpellController::Ended}).AddTo(_disposal);
}

void SpellController::OnStart() {
    // Asked at the start rather than on creation, because SpellMovement does its search in its own
    // OnCreate.
    if (_movement->FoundNoTarget()) {
        InvokeExplosion();
    }
}

void SpellController::OnDestroy() {
    _disposal.Dispose();
}

}  // namespace game
