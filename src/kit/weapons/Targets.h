#pragma once

#include "combat/damage/Damageable.h"
#include "engine/physics/Physics.h"

namespace kit {

/// Whom a weapon of that team aims at: the other side, or both sides for Neitral. The list is live.
const combat::Damageable::List& OpponentsOf(combat::Team team);

/// The entity on the very object that a cast reports, or unset.
engine::Ref<combat::Damageable> DamageableOf(const engine::CastHit& hit);

/// A hit that carries a push.
void HitWithPush(combat::Damageable& target, int damage, combat::Team team, engine::Vec3 direction,
                 float power);

}  // namespace kit
