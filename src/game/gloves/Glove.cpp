/*
 * Takes one hand's glove through an attack: preparing, charging, firing and releasing the spell.
 * The animator is marked on either hand, but only the main hand advances the state machine and
 * works the spell caster. OnAttackStarting has to come before OnSpellCasted, which enables the
 * spell prepared there. The hand given while preparing is kept for StartCharging and ResetStates,
 * which take no argument.
 */
#include "game/gloves/Glove.h"

#include "foundation/events/EventManager.h"
#include "foundation/scene/ComponentExtensions.h"
#include "foundation/states/StateMachineComponent.h"
#include "game/gloves/GlovesAnimator.h"
#include "game/gloves/SpellCaster.h"
#include "shell/loop/Player.h"

namespace game {
namespace {

constexpr float kPreparingSeconds = 0.1f;

}  // namespace

void Glove::Describe(engine::Type<Glove>& type) {
    type.Field("_spellCaster", &Glove::_spellCaster);
    type.Field("_stateMachine", &Glove::_stateMachine);
    type.Field("_animator", &Glove::_animator);
    type.Operation("OnAttackPreparing", &Glove::OnAttackPreparing);
    type.Operation("StartCharging", &Glove::StartCharging);
    type.Operation("OnSpellCasted", &Glove::OnSpellCasted);
    type.Operation("ResetStates", &Glove::ResetStates);
}

void Glove::OnAttackPreparing(bool main) {
    SetEnabled(true);
    _isMain = main;
    _animator->MarkPreparing(main);
    AdvanceIfMain();
    // The string is the name under which Describe registers StartCharging, so the two have to
    // change together.
    CallAfter(kPreparingSeconds, "StartCharging");
}

void Glove::StartCharging() {
    SetEnabled(false);
    _animator->MarkCharging(_isMain);
    AdvanceIfMain();
    // Raised by either hand, not just the main one.
    foundation::EventManager::Invoke("Reset_Click_Count");
}

void Glove::OnAttackStarting(bool main, float power) {
    if (main) {
        shell::Player::Instance()->AOECast = false;
        _spellCaster->PrepareSpell(power, false);
        _stateMachine->Next();
    }
    _animator->MarkFire(main);
}

void Glove::OnSpellCasted(bool main) {
    if (main) {
        _spellCaster->EnableSpell();
        _stateMachine->Exit();
    }
}

void Glove::ResetStates() {
    SetEnabled(false);
    _animator->MarkIdle(_isMain);
    // Unlike the attack phases, this moves the state machine on either hand.
    _stateMachine->ChangeState(0);
}

const GunVisualData& Glove::GetVisualData() const {
    return _spellCaster->GetVisualData();
}

engine::Ref<engine::Animator> Glove::InternalAnimator() const {
    return _animator->InternalAnimator();
}

void Glove::AdvanceIfMain() {
    if (_isMain) {
        _stateMachine->Next();
    }
}

void GunHolder::Describe(engine::Type<GunHolder>& type) {
    type.Field("_guns", &GunHolder::_guns);
}

engine::Ref<Glove> GunHolder::ActiveGun() const {
    return foundation::ComponentExtensions::GetSingleActive(_guns);
}

}  // namespace game
