/*
 * Fills in what the weapon template leaves open: the stats, read from the spell's data, and the
 * damage given to each new projectile.
 */
#include "kit/weapons/SimpleProjectileWeapon.h"

namespace kit {

template class ProjectileEmitWeapon<SimpleProjectile, StatBase>;

void SimpleProjectileWeapon::Describe(engine::Type<SimpleProjectileWeapon>& type) {
    type.Namespace("Movrin.Weapons.ProjectileEmitWeapon");
    type.Extends<ProjectileEmitWeapon>();
}

const StatBase& SimpleProjectileWeapon::Stat() const {
    return AttachedSpell().DataAs<SimpleSpellData>().Stats();
}

void SimpleProjectileWeapon::OnEmitBullet(engine::Ref<SimpleProjectile> projectile) {
    // Here true selects damage, not healing.
    projectile->Init(Stat().Damage(), true);
}

}  // namespace kit
