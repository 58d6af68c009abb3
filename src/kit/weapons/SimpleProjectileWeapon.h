#pragma once

#include "kit/weapons/ProjectileEmitWeapon.h"
#include "kit/weapons/SimpleProjectile.h"

namespace kit {

extern template class ProjectileEmitWeapon<SimpleProjectile, StatBase>;

/// Fires SimpleProjectiles that damage. Its spell's data is a SimpleSpellData.
class SimpleProjectileWeapon : public ProjectileEmitWeapon<SimpleProjectile, StatBase> {
public:
    static void Describe(engine::Type<SimpleProjectileWeapon>& type);

    const StatBase& Stat() const override;

protected:
    void OnEmitBullet(engine::Ref<SimpleProjectile> projectile) override;
};

}  // namespace kit
