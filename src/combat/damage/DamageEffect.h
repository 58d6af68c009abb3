#pragma once

#include "combat/damage/IDamageParameter.h"
#include "combat/damage/Team.h"
#include "engine/scene/Component.h"

namespace combat {

/// An entity's reaction to a hit. It takes the record it understands with FindParameter, and does
/// nothing when the hit has none.
class DamageEffect : public engine::Component {
public:
    /// Runs after every accepted hit: also while disabled, for a `count` of 0, and on the dead.
    /// `count` is the damage asked for, `team` the source's, `health` what is left after the hit.
    virtual void OnDamageTook(int count, Team team, int health,
                              const DamageParameterList& damageParameters) = 0;
};

}  // namespace combat
