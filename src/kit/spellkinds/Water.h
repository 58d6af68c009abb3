#pragma once

#include "kit/weapons/SimpleProjectileWeapon.h"

namespace kit {

class WaterStat : public StatBase {
public:
    static void Describe(engine::Type<WaterStat>& type);

    /// The power of the second, horizontal push.
    float PunchForce() const { return _punchForce; }

private:
    float _punchForce = 0.0f;
};

class WaterData : public SpellDataBase<WaterStat> {
public:
    static void Describe(engine::Type<WaterData>& type);
};

/// Follows its hit with a second one, of no damage, that pushes horizontally whatever the team.
class WaterProjectile : public SimpleProjectile {
public:
    static void Describe(engine::Type<WaterProjectile>& type);

    void InitWater(const kit::WaterStat& data) { _waterStat = data; }
    const kit::WaterStat& WaterStat() const { return _waterStat; }

protected:
    void DealDamage(combat::Damageable& target) override;

private:
    kit::WaterStat _waterStat;
};

class WaterWeapon : public SimpleProjectileWeapon {
public:
    static void Describe(engine::Type<WaterWeapon>& type);

    const WaterStat& Stat() const override { return AttachedSpell().DataAs<WaterData>().Stats(); }
    /// What its projectiles are given, be they water or steam.
    const WaterStat& SteamStat() const { return Stat(); }

private:
    void OnEmitBullet(engine::Ref<SimpleProjectile> projectile) override;
};

}  // namespace kit
