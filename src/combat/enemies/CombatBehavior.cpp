/*
 * Runs the timed loop behind an enemy's attacks. Each pass waits, looks up the target afresh and
 * asks the subclass through CanAttack; the answer leads to StartAttack or EndAttack, which raise
 * the event first and then call the subclass's override. Nothing about the target is kept between
 * passes.
 */
#include "combat/enemies/CombatBehavior.h"

#include "engine/core/Log.h"
#include "foundation/scene/TransformExtensions.h"

namespace combat {
namespace {

/// As GetAllEnemiesOfTeam takes it, for which Neitral stands for both sides.
Team Opposing(Team team) {
    if (team == Team::Neitral) {
        return team;
    }
    // An attacker of team Enemy gets Player here, and the search then runs over the members of
    // Player.
    return team == Team::Enemy ? Team::Player : Team::Enemy;
}

}  // namespace

void CombatBehavior::Describe(engine::Type<CombatBehavior>& type) {
    type.Namespace("Orvandel.Modules.AI.Runtime.Enemies.Combat");
    type.Field("_damageable", &CombatBehavior::_damageable);
    type.Field("_target", &CombatBehavior::_target);
    type.Field("_damage", &CombatBehavior::_damage);
    type.Field("_delayBetweenAttack", &CombatBehavior::_delayBetweenAttack);
    type.Field("_rangeToAttack", &CombatBehavior::_rangeToAttack);
    type.Field("_lookingAt", &CombatBehavior::_lookingAt);
    type.Operation("StartSearch", &CombatBehavior::StartSearch);
    type.Operation("OnTargetDead", &CombatBehavior::OnTargetDead);
}

void CombatBehavior::StartSearch() {
    StartRoutine(Search());
}

void CombatBehavior::OnTargetDead(engine::Ref<Damageable> target) {
    engine::Log::Info("{}", target->Name());
    target->Died.Remove({this, &CombatBehavior::OnTargetDead});
    EndAttack();
}

void CombatBehavior::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor(engine::kRed.WithAlpha(0.25f));
    engine::Gizmos::DrawSphere(GetTransform().Position(), _rangeToAttack);
}

engine::Routine CombatBehavior::Search() {
    while (true) {
        // The wait comes first, so even the first attack comes a full delay after StartSearch.
        co_await engine::Seconds(_delayBetweenAttack);
        const engine::Ref<Damageable> target =
            FindTarget(_target, Opposing(_damageable->GetTeam()), GetTransform().Position());
        // The target may be unset here. CanAttack must refuse it, because StartAttack dereferences
        // it without a check.
        if (CanAttack(target)) {
            StartAttack(*target);
        } else {
            // Runs in every idle pass, not just after an attack, so overrides and listeners must
            // bear repeated calls.
            EndAttack();
        }
    }
}

void CombatBehavior::StartAttack(Damageable& target) {
    // The damage is dealt before the turn and the events, so listeners to AttackStarted find the
    // target already hit.
    target.TryDealDamage(_damage, _damageable->GetTeam(), {});
    if (_lookingAt) {
        const engine::Vec3 direction = foundation::TransformExtensions::DirectionTo(
            _damageable->GetTransform(), target.GetTransform().Position());
        _lookingAt->SetTargetDirection(direction);
        engine::Log::Info("StartAttack: ({:.2f}, {:.2f}, {:.2f})", direction.x, direction.y,
                          direction.z);
    }
    AttackStarted.Invoke();
    StartAttackOverride();
}

void CombatBehavior::EndAttack() {
    AttackEnded.Invoke();
    EndAttackOverride();
}

}  // namespace combat
