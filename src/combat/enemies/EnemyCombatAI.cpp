/*
 * Turns the attack loop's repeated reports into a flag, an event and wired callbacks. Two attacks
 * followed by two idle passes give two starts but one end.
 */
#include "combat/enemies/EnemyCombatAI.h"

namespace combat {

void EnemyCombatAI::Describe(engine::Type<EnemyCombatAI>& type) {
    type.Namespace("Orvandel.Modules.AI.Runtime.Enemies.Combat");
    type.Field("_onAttackStarted", &EnemyCombatAI::_onAttackStarted);
    type.Field("_onAttackEnded", &EnemyCombatAI::_onAttackEnded);
    type.Field("IsAttackStarted", &EnemyCombatAI::IsAttackStarted);
    type.Operation("OnStartAttack", &EnemyCombatAI::OnStartAttack);
    type.Operation("OnEndAttack", &EnemyCombatAI::OnEndAttack);
}

void EnemyCombatAI::OnStartAttack(AttackType type) {
    // Set first, so that listeners already see the attack as under way.
    IsAttackStarted = true;
    OnAttack.Invoke(type);
    _onAttackStarted.Invoke();
}

void EnemyCombatAI::OnEndAttack() {
    // Reads and clears the flag in one step, before the callbacks run.
    if (std::exchange(IsAttackStarted, false)) {
        _onAttackEnded.Invoke();
    }
}

}  // namespace combat
