#pragma once

#include "combat/damage/IDamageParameter.h"
#include "combat/damage/Team.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace combat {

class Damageable;
class DamageReceiver;

/// Something that can be hit and killed.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// The hit volume.
    virtual engine::Ref<DamageReceiver> GetDamageReceiver() const = 0;
    /// `team` is the source's.
    virtual void TryDealDamage(int value, Team team,
                               const DamageParameterList& damageParameters) = 0;
    virtual void ForceKill() = 0;

    engine::Event<int> DamageTook;  ///< With the health actually lost.
    engine::Event<Damageable&> Died;
};

/// Something that its own team can heal.
class IHealable {
public:
    virtual ~IHealable() = default;

    virtual void Heal(int value, Team team) = 0;

    engine::Event<int> Healed;  ///< With the amount asked for.
};

}  // namespace combat
