#pragma once

#include <vector>

#include "combat/death/EnemyDeathEffect.h"
#include "combat/physics/Ragdoll.h"
#include "engine/animation/Animator.h"

namespace combat {

/// The corpse: falls as a ragdoll, lies a while, sinks into the ground and is removed. Its object
/// also has the Ragdoll, the EntityPhysics and the animator.
class RagdollEnemyDeathEffect : public EnemyDeathEffect {
public:
    static void Describe(engine::Type<RagdollEnemyDeathEffect>& type);

private:
    void OnCreate() override;
    void ApplyInternal() override;

    engine::Routine DisposeOfCorpse();
    void SetLimp(bool limp);

    engine::Ref<engine::Collider> _mainCollider;
    std::vector<engine::Ref<engine::Object>> _disableOnDeath;
    engine::Ref<Ragdoll> _ragdoll;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<EntityPhysics> _entityPhysics;
};

}  // namespace combat
