#pragma once

#include "combat/damage/Damageable.h"

namespace combat {

/// Whom an enemy chases or attacks.
enum class TargetType { Player, NearestEnemy };
ENGINE_ENUM_NAMES(TargetType, Player, NearestEnemy)

/// The player's entity, or the member of `team` that is nearest to `position`, dead or alive; unset
/// when there is none. Throws for a type that is no member.
engine::Ref<Damageable> FindTarget(TargetType type, Team team, engine::Vec3 position);

}  // namespace combat
