#pragma once

#include <variant>

#include "foundation/events/EventDisposal.h"
#include "foundation/singletons/SceneSingleton.h"

namespace game {

class PlayerAttackLogic;

/// The phases of an attack. They have no behaviour: the machine asks which one it is in.
struct PlayerState {
    engine::Ref<PlayerAttackLogic> Logic;
};
struct IdleState : PlayerState {};
struct ChargeState : PlayerState {};
struct AttackState : PlayerState {};

/// Decides which attack requests are accepted, and has PlayerAttackLogic carry them out.
///
/// A tap runs all of this before it returns, each step nested in the one above:
///
///     TryStartCharging                 both gloves prepare
///     TryEndAttack, "Recharged"
///       StartAttack                    left glove, then right; the main one spawns the spell
///         "AttackStarted", from each
///           ProcessAttack              the main glove releases its spell
///
/// Any spell's explosion then ends the attack, even that of an earlier spell.
class PlayerAttackStateMachine : public foundation::SceneSingleton<PlayerAttackStateMachine> {
public:
    static void Describe(engine::Type<PlayerAttackStateMachine>& type);

    engine::Ref<PlayerAttackLogic> Logic() const { return _logic; }

    template <std::derived_from<PlayerState> State>
    bool IsIn() const {
        return std::holds_alternative<State>(_currentState);
    }

    /// From any state, while attacks are allowed.
    void TryStartCharging(bool isLeft);
    /// Lets the charge go, unless AttackBlock holds it back.
    void TryEndAttack();

    void StartAttack();
    void ProcessAttack();
    void EndAttack();

    void SetAttackBlock(bool block) { AttackBlock = block; }

    /// While set, a tap only charges, and the attack waits for "Recharged" from elsewhere.
    bool AttackBlock = false;
    engine::Ref<engine::Object> ActiveSpell;  ///< From its spawning until any spell explodes.

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<PlayerAttackLogic> _logic;

    std::variant<std::monostate, IdleState, ChargeState, AttackState> _currentState;
    foundation::EventDisposal _disposal;
};

}  // namespace game
