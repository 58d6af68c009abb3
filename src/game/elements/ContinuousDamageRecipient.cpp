/*
 * Runs one lasting element on an enemy: timed damage to _target, and its display on the parts
 * through _effectors. A hit comes in at OnDamageTook, and TryApplyContinuousDamage decides whether
 * its record starts, restarts or ends the element or is dropped. _damageRoutines holds the ticks
 * and _currentParameters the records whose parts must be put out later, so a full stop deals with
 * both. The time running out and the death of an Enemy both lead to StopDealingDamage.
 */
#include "game/elements/ContinuousDamageRecipient.h"

#include <utility>

#include "combat/damage/Damageable.h"
#include "game/elements/ContinuousDamageEffect.h"
#include "game/elements/EnemyDamagablePart.h"

namespace game {

using combat::ContinuousDamageParameter;
using combat::ContinuousDamageType;

namespace {

constexpr float kDeathDelay = 1.0f;  // Seconds from a lethal tick to the death.

using StopAllOf = void (ContinuousDamageRecipient::*)(engine::Ref<combat::Damageable>);
// StopAll is overloaded, so the type picks the one that takes the Damageable. OnCreate and
// OnDestroy use this same pointer, so what is removed is what was added.
constexpr StopAllOf kStopAllOf = &ContinuousDamageRecipient::StopAll;

}  // namespace

void EffectObserver::OnDamageTook(int /*count*/, combat::Team /*team*/, int /*health*/,
                                  const combat::DamageParameterList& damageParameters) {
    if (const auto* hand = combat::FindParameter<combat::HandParameter>(damageParameters)) {
        _hand = hand->Hand;
    }
}

void ContinuousDamageRecipient::Describe(engine::Type<ContinuousDamageRecipient>& type) {
    type.Field("_target", &ContinuousDamageRecipient::_target);
    type.Field("_effectors", &ContinuousDamageRecipient::_effectors);
    type.Field("_effectObserver", &ContinuousDamageRecipient::_effectObserver);
    type.Operation("StartDealingDamage", &ContinuousDamageRecipient::StartDealingDamage);
    type.Operation("StopDealingDamage", &ContinuousDamageRecipient::StopDealingDamage);
    type.Operation("StopAllEffects", &ContinuousDamageRecipient::StopAllEffects);
    type.PlainOperation("StopAll", &ContinuousDamageRecipient::StopAll);
    type.Operation("StopAll", kStopAllOf);
}

void ContinuousDamageRecipient::OnDamageTook(int count, combat::Team team, int health,
                                             const combat::DamageParameterList& damageParameters) {
    if (_effectObserver) {
        _effectObserver->OnDamageTook(count, team, health, damageParameters);
    }
    if (const auto* lasting = combat::FindParameter<ContinuousDamageParameter>(damageParameters)) {
        TryApplyContinuousDamage(*lasting);
    }
}

void ContinuousDamageRecipient::TryApplyContinuousDamage(
    const ContinuousDamageParameter& parameter) {
    // Both lists must hold something, since back() of an empty vector is undefined.
    if (!_damageRoutines.empty() && !_currentParameters.empty()) {
        const ContinuousDamageType running = _currentParameters.back().Type;
        // Gravity takes this branch even while gravity runs, so it is not restarted. With Fire
        // running, an Ice record whose DisableType is Fire puts the fire out and starts nothing;
        // it takes another Ice record to start the ice.
        if (parameter.Type == ContinuousDamageType::Gravity || parameter.Type != running) {
            if (parameter.DisableType == running) {
                StopTicks();
                StopAllEffects();
            }
            return;
        }
        // The old ticks end, but the old record stays in _currentParameters, so that FinishParts
        // also puts out the part it lit.
        _damageRoutines.front().Stop();
        _damageRoutines.erase(_damageRoutines.begin());
    }
    // The part is settled once and stored, since WithPart may choose at random and Finish must get
    // the same part that TryApply lit.
    const ContinuousDamageParameter placed = WithPart(parameter);
    _currentParameters.push_back(placed);
    StartDealingDamage(placed);
}

void ContinuousDamageRecipient::StartDealingDamage(const ContinuousDamageParameter& parameters) {
    _damageRoutines.push_back(StartRoutine(Tick(parameters)));
    const ContinuousDamageParameter placed = WithPart(parameters);
    for (const engine::Ref<ContinuousDamageEffect>& effect : _effectors) {
        effect->TryApply(placed, placed.DamageablePart);
    }
}

void ContinuousDamageRecipient::StopDealingDamage() {
    if (!_damageRoutines.empty()) {
        StopTicks();
        FinishParts(true);
    }
}

void ContinuousDamageRecipient::StopAllEffects() {
    FinishParts(false);
}

void ContinuousDamageRecipient::StopAll() {
    // This goes first, as it leaves the marks and empties _currentParameters; the second call
    // finds records only if no ticks were running.
    StopDealingDamage();
    StopAllEffects();
}

void ContinuousDamageRecipient::StopAll(engine::Ref<combat::Damageable> damageable) {
    if (damageable->GetTeam() == combat::Team::Enemy) {
        StopAll();
    }
}

void ContinuousDamageRecipient::OnCreate() {
    _target->Died.Add({this, kStopAllOf});
}

void ContinuousDamageRecipient::OnDestroy() {
    if (_target) {
        _target->Died.Remove({this, kStopAllOf});
    }
}

ContinuousDamageParameter ContinuousDamageRecipient::WithPart(
    ContinuousDamageParameter parameter) const {
    if (!parameter.DamageablePart) {
        const auto parts = _target->GetComponent<EnemyDamagablePart>();
        parameter.DamageablePart = parts ? parts->GetPart() : _target->GetTransform();
    }
    return parameter;
}

// For a Duration of 5 and a Frequency of 2, count is 2.5 and the ticks 0, 1 and 2 pass, so damage
// falls after 2, 4 and 6 seconds. Frequency is thus the seconds between ticks, and a part of an
// interval counts as a whole one.
engine::Routine ContinuousDamageRecipient::Tick(ContinuousDamageParameter parameter) {
    const float count = parameter.Duration / parameter.Frequency;
    const bool withoutAnim = parameter.Type == ContinuousDamageType::Fire;
    for (int tick = 0; static_cast<float>(tick) < count; ++tick) {
        co_await engine::Seconds(parameter.Frequency);
        if (!_target) {
            break;
        }
        if (_target->IsAlive()) {
            // The empty list keeps a tick from carrying a record that would restart the element.
            _target->TryDealDamage(parameter.Damage, combat::Team::Player, withoutAnim, kDeathDelay,
                                   {});
        }
    }
    // This stops the very routine that calls it, so it has to stay the last step.
    StopDealingDamage();
}

void ContinuousDamageRecipient::StopTicks() {
    StopAllRoutines();
    _damageRoutines.clear();
}

void ContinuousDamageRecipient::FinishParts(bool afterEffect) {
    // Taken out first, since what the effects are wired to may hit this enemy again.
    for (const ContinuousDamageParameter& applied : std::exchange(_currentParameters, {})) {
        for (const engine::Ref<ContinuousDamageEffect>& effect : _effectors) {
            effect->Finish(applied.Type, applied.DamageablePart, afterEffect);
        }
    }
}

}  // namespace game
