/*
 * Cuts every hit that comes through TryDealDamage down to one point and raises a timed shield if
 * the entity is still alive afterwards. The routine handle _shieldTimer doubles as the shielded
 * state: while it runs, hits return at once. ResetShield clears both the visual and the timer, on
 * creation and whenever a level loads.
 */
#include "combat/damage/DamagableWithShield.h"

#include "shell/levels/LevelManager.h"

namespace combat {

void DamagableWithShield::Describe(engine::Type<DamagableWithShield>& type) {
    type.Namespace("Core.Damageables");
    type.Extends<Damageable>();
    type.Field("_shieldVisual", &DamagableWithShield::_shieldVisual);
    type.Field("_duration", &DamagableWithShield::_duration);
}

void DamagableWithShield::TryDealDamage(int /*value*/, Team team,
                                        const DamageParameterList& damageParameters) {
    if (_shieldTimer.IsRunning()) {
        return;
    }
    // The caller's value is dropped: a hit of 50 is passed on as 1.
    Damageable::TryDealDamage(1, team, damageParameters);
    if (IsAlive()) {
        _shieldTimer = StartRoutine(HoldShield());
    }
}

void DamagableWithShield::OnCreate() {
    Damageable::OnCreate();
    ResetShield();
}

void DamagableWithShield::OnEnable() {
    Damageable::OnEnable();
    shell::LevelManager::LevelLoaded->Add({this, &DamagableWithShield::ResetShield});
    // Deactivation ends the shield's routine before it can hide the shield.
    if (!_shieldTimer.IsRunning()) {
        ResetShield();
    }
}

void DamagableWithShield::OnDisable() {
    Damageable::OnDisable();
    // Names the same object and method as the Add in OnEnable, so the two stay paired over
    // repeated enabling.
    shell::LevelManager::LevelLoaded->Remove({this, &DamagableWithShield::ResetShield});
}

engine::Routine DamagableWithShield::HoldShield() {
    _shieldVisual->SetActive(true);
    co_await engine::Seconds(_duration);
    _shieldVisual->SetActive(false);
}

void DamagableWithShield::ResetShield() {
    _shieldVisual->SetActive(false);
    _shieldTimer.Stop();
}

}  // namespace combat
