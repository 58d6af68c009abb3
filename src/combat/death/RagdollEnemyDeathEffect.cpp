/*
 * Turns a dying enemy into a ragdoll and later clears it away. ApplyInternal makes the body limp,
 * launches it and starts DisposeOfCorpse, which waits, stiffens it again and sinks it. The enemy
 * is destroyed only when that last movement completes.
 */
#include "combat/death/RagdollEnemyDeathEffect.h"

#include "combat/enemies/AIConfig.h"
#include "engine/time/Tween.h"

namespace combat {

void RagdollEnemyDeathEffect::Describe(engine::Type<RagdollEnemyDeathEffect>& type) {
    type.Namespace("Orvandel.Misc.Enemies");
    type.Extends<EnemyDeathEffect>();
    type.Field("_mainCollider", &RagdollEnemyDeathEffect::_mainCollider);
    type.Field("_disableOnDeath", &RagdollEnemyDeathEffect::_disableOnDeath);
}

void RagdollEnemyDeathEffect::OnCreate() {
    _ragdoll = GetComponent<Ragdoll>();
    _animator = GetComponent<engine::Animator>();
    _entityPhysics = GetComponent<EntityPhysics>();
}

void RagdollEnemyDeathEffect::ApplyInternal() {
    SetLimp(true);
    // Read once, here, so whatever deals the damage must write it before the death is raised.
    _ragdoll->CenterBody()->SetVelocity(GetEnemy()->Damagable()->RagdollDirection);
    _mainCollider->SetEnabled(false);
    for (const engine::Ref<engine::Object>& object : _disableOnDeath) {
        object->SetActive(false);
    }
    StartRoutine(DisposeOfCorpse());
}

engine::Routine RagdollEnemyDeathEffect::DisposeOfCorpse() {
    const engine::Ref<AIConfig> config = AIConfig::Instance();
    co_await engine::Seconds(config->CorpseTime());
    SetLimp(false);
    // Off before the sinking starts, so that the corpse does not collide with the ground it passes
    // through.
    _entityPhysics->SetActiveColliders(false);
    engine::Tweens::MoveY(GetTransform(), config->DisposeYPoint(), config->DisposeTime())
        .OnComplete({&*GetEnemy(), &Enemy::Destroy});
}

void RagdollEnemyDeathEffect::SetLimp(bool limp) {
    _ragdoll->SetIsActive(limp);
    _animator->SetEnabled(false);  // Second, since the ragdoll's wiring may switch it on.
}

}  // namespace combat
