#pragma once

#include "combat/enemies/TargetType.h"
#include "combat/motion/LookingAt.h"
#include "engine/render/Gizmos.h"
#include "foundation/timing/ExtendedComponent.h"

namespace combat {

/// An attack loop: after every delay it hits its target if it can, and otherwise ends the attack.
/// The hit lands as the attack starts, whatever the distance; anything that flies is only for show.
class CombatBehavior : public foundation::ExtendedComponent, public engine::IDrawsGizmos {
public:
    using TargetType = combat::TargetType;

    static void Describe(engine::Type<CombatBehavior>& type);

    float Range() const { return _rangeToAttack; }
    float Delay() const { return _delayBetweenAttack; }
    /// The attacker's own.
    engine::Ref<Damageable> GetDamageable() const { return _damageable; }

    /// Starts one more loop. A loop ends only when the object is deactivated.
    void StartSearch();
    /// Ends the attack; to be added to a target's Died, from which it removes itself.
    void OnTargetDead(engine::Ref<Damageable> target);

    engine::Event<> AttackStarted;
    engine::Event<> AttackEnded;  ///< In every pass that does not attack.

protected:
    /// `target` may be unset.
    virtual bool CanAttack(engine::Ref<Damageable> target) const = 0;
    virtual void StartAttackOverride() {}
    virtual void EndAttackOverride() {}

private:
    void OnDrawGizmosSelected() override;

    engine::Routine Search();
    void StartAttack(Damageable& target);
    void EndAttack();

    engine::Ref<Damageable> _damageable;
    TargetType _target = TargetType::Player;  ///< NearestEnemy looks in the opposing team.
    int _damage = 0;
    float _delayBetweenAttack = 0.5f;   ///< Seconds of game time.
    float _rangeToAttack = 0.0f;        ///< Metres to the target's hit volume.
    engine::Ref<LookingAt> _lookingAt;  ///< Optional.
};

}  // namespace combat
