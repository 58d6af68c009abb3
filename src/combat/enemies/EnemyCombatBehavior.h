#pragma once

#include "combat/enemies/CombatBehavior.h"
#include "combat/enemies/EnemyCombatAI.h"

namespace combat {

/// An attack loop that reports to the EnemyCombatAI on its object, and attacks whatever is in range
/// while the attacker lives. Every enabling starts a loop, so pause it by deactivating its object.
class EnemyCombatBehavior : public CombatBehavior {
public:
    static void Describe(engine::Type<EnemyCombatBehavior>& type);

protected:
    EnemyCombatAI& Ai() const { return *_ai; }

private:
    void OnCreate() override;
    void OnEnable() override { StartSearch(); }

    bool CanAttack(engine::Ref<Damageable> target) const override;
    void EndAttackOverride() override { Ai().OnEndAttack(); }

    engine::Ref<EnemyCombatAI> _ai;
};

class CloseCombatEnemy : public EnemyCombatBehavior {
public:
    static void Describe(engine::Type<CloseCombatEnemy>& type);

private:
    void StartAttackOverride() override { Ai().OnStartAttack(EnemyCombatAI::AttackType::Close); }
};

class RangeAttackEnemy : public EnemyCombatBehavior {
public:
    static void Describe(engine::Type<RangeAttackEnemy>& type);

private:
    void StartAttackOverride() override { Ai().OnStartAttack(EnemyCombatAI::AttackType::Range); }
};

}  // namespace combat
