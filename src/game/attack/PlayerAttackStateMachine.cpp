/*
 * Filters attack requests and events by the current phase, and hands the accepted ones to the
 * logic. Direct calls and events from the bus end up in the same methods, so the state check in
 * each decides whether a call counts. Until the first accepted charge or explosion the variant
 * holds std::monostate, which is none of the phases.
 */
#include "game/attack/PlayerAttackStateMachine.h"

#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackEvents.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/spells/SpellEvents.h"

namespace game {

using foundation::EventManager;

void PlayerAttackStateMachine::Describe(engine::Type<PlayerAttackStateMachine>& type) {
    type.Extends<SceneSingleton>();
    type.Field("_logic", &PlayerAttackStateMachine::_logic);
    type.Field("AttackBlock", &PlayerAttackStateMachine::AttackBlock);
    type.Operation("SetAttackBlock", &PlayerAttackStateMachine::SetAttackBlock);
    type.Operation("TryStartCharging", &PlayerAttackStateMachine::TryStartCharging);
    type.Operation("TryEndAttack", &PlayerAttackStateMachine::TryEndAttack);
    type.Operation("StartAttack", &PlayerAttackStateMachine::StartAttack);
    type.Operation("ProcessAttack", &PlayerAttackStateMachine::ProcessAttack);
    type.Operation("EndAttack", &PlayerAttackStateMachine::EndAttack);
}

void PlayerAttackStateMachine::TryStartCharging(bool isLeft) {
    if (PlayerAttackLogic::AttackAllowed()) {
        _currentState = ChargeState{{_logic}};
        _logic->OnChargingStarted(isLeft);
    }
}

void PlayerAttackStateMachine::TryEndAttack() {
    // In the idle state Recharged is still raised, but StartAttack then starts nothing. The
    // initial monostate passes neither test.
    if (!AttackBlock && (IsIn<ChargeState>() || IsIn<IdleState>())) {
        EventManager::Invoke(PlayerAttackEvents::Recharged);
        // For a disabled machine, which did not hear that.
        StartAttack();
    }
}

void PlayerAttackStateMachine::StartAttack() {
    if (IsIn<ChargeState>()) {
        // The state must change first: the gloves raise AttackStarted inside OnAttackStarted, and
        // ProcessAttack would ignore it in the charge state.
        _currentState = AttackState{{_logic}};
        _logic->OnAttackStarted();
    }
}

void PlayerAttackStateMachine::ProcessAttack() {
    if (IsIn<AttackState>()) {
        _logic->OnAttacking();
    }
}

void PlayerAttackStateMachine::EndAttack() {
    if (!IsIn<IdleState>()) {
        // Idle before the call, so an explosion raised from within OnAttackCompleted does not
        // complete the attack twice.
        _currentState = IdleState{{_logic}};
        _logic->OnAttackCompleted();
    }
}

void PlayerAttackStateMachine::OnEnable() {
    using Self = PlayerAttackStateMachine;
    EventManager::Add(PlayerAttackEvents::Recharged, {this, &Self::StartAttack}).AddTo(_disposal);
    EventManager::Add(PlayerAttackEvents::AttackStarted, {this, &Self::ProcessAttack})
        .AddTo(_disposal);
    EventManager::Add(SpellEvents::Exploded, {this, &Self::EndAttack}).AddTo(_disposal);
}

void PlayerAttackStateMachine::OnDisable() {
    _disposal.Dispose();
}

}  // namespace game
