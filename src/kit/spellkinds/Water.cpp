/*
 * Adds a push to the ordinary projectile hit. The weapon hands its stats to each projectile as it
 * is emitted, and the projectile reads the push force from that copy when it deals damage.
 */
#include "kit/spellkinds/Water.h"

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.Water";

}  // namespace

void WaterStat::Describe(engine::Type<WaterStat>& type) {
    type.Namespace(kNamespace);
    type.Extends<StatBase>();
    type.Field("_punchForce", &WaterStat::_punchForce);
}

void WaterData::Describe(engine::Type<WaterData>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpellDataBase<WaterStat>>();
}

void WaterProjectile::Describe(engine::Type<WaterProjectile>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectile>();
    type.Operation("InitWater", &WaterProjectile::InitWater);
}

// The ordinary hit comes first. The push is a separate hit with zero damage and the neutral team,
// so its force does not depend on the damage dealt.
void WaterProjectile::DealDamage(combat::Damageable& target) {
    SimpleProjectile::DealDamage(target);
    HitWithPush(target, 0, combat::Team::Neitral, LevelDirectionTo(target),
                _waterStat.PunchForce());
}

void WaterWeapon::Describe(engine::Type<WaterWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectileWeapon>();
}

void WaterWeapon::OnEmitBullet(engine::Ref<SimpleProjectile> projectile) {
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    // Stat is virtual, so a steam weapon passes its own stats here, of which the projectile keeps
    // just the WaterStat part. Without this call the punch force would stay 0.
    projectile.As<WaterProjectile>()->InitWater(SteamStat());
}

}  // namespace kit
