#pragma once

#include "engine/data/Callbacks.h"
#include "foundation/timing/ExtendedComponent.h"

namespace combat {

/// Whether an enemy is attacking, for its animator and its wiring.
class EnemyCombatAI : public foundation::CoreExtendedComponent {
public:
    enum class AttackType { Close, Range };

    static void Describe(engine::Type<EnemyCombatAI>& type);

    /// Reports every single attack.
    void OnStartAttack(AttackType type);
    /// Reports once for each streak of attacks.
    void OnEndAttack();

    bool IsAttackStarted = false;
    engine::Event<AttackType> OnAttack;

private:
    engine::Callbacks<> _onAttackStarted;
    engine::Callbacks<> _onAttackEnded;
};

ENGINE_ENUM_NAMES(EnemyCombatAI::AttackType, Close, Range)

}  // namespace combat
