/*
 * Calls down a charge's strikes one by one at random points around the weapon. Starting a shot
 * launches a routine that waits, spawns a strike and counts it off, and that sets the bullet count
 * to zero after the last. A spawned strike carries its own damage, lifetime and team, so it no
 * longer depends on the weapon.
 */
#include "kit/spellkinds/LightingAirStrike.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "foundation/math/Vector3Extensions.h"

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.LightingAirStrike";

}  // namespace

void LightingAirStrikeData::Describe(engine::Type<LightingAirStrikeData>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpellDataBase<StatBase>>();
    type.Field("_shotLifetimeInMiliseconds", &LightingAirStrikeData::_shotLifetimeInMiliseconds);
    type.Field("_shotsCount", &LightingAirStrikeData::_shotsCount);
}

void LightingAirStrikeProjectile::Describe(engine::Type<LightingAirStrikeProjectile>& type) {
    type.Namespace(kNamespace);
    type.Field("Lifetime", &LightingAirStrikeProjectile::Lifetime);
    type.Field("Damage", &LightingAirStrikeProjectile::Damage);
    type.Field("Team", &LightingAirStrikeProjectile::Team);
}

// A hit does not remove the strike, so it can damage several targets while it stands.
void LightingAirStrikeProjectile::OnTriggerEnter(engine::Collider& other) {
    if (const auto target = other.GetComponent<combat::Damageable>()) {
        engine::Log::Info("d");
        target->TryDealDamage(Damage, Team, {});
    }
}

void LightingAirStrikeWeapon::Describe(engine::Type<LightingAirStrikeWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<WeaponBase>();
    type.Field("_projectile", &LightingAirStrikeWeapon::_projectile);
}

void LightingAirStrikeWeapon::OnStartUse_Internal() {
    engine::Log::Info("startUse");
    OnBulletCountChange.Add({this, &LightingAirStrikeWeapon::Refill});
    _remainAmmo = Data().ShotsCount();
}

void LightingAirStrikeWeapon::OnStartShot() {
    engine::Log::Info("StartShot");
    _strikeRoutine = StartRoutine(StrikeUntilEmpty());
}

// A count of zero restocks nothing, so strikes that are spent stay spent.
void LightingAirStrikeWeapon::Refill(int bulletCount) {
    if (bulletCount != 0) {
        _remainAmmo = Data().ShotsCount();
    }
}

engine::Routine LightingAirStrikeWeapon::StrikeUntilEmpty() {
    while (_remainAmmo > 0) {
        co_await engine::Seconds(BaseStats().ShotDelay());
        Strike();
        --_remainAmmo;
    }
    SetBulletCount(0);
}

void LightingAirStrikeWeapon::Strike() const {
    const engine::Vec2 offset = engine::Random().InsideUnitCircle() * BaseStats().Distance();
    const auto strike = engine::Instantiate(
        _projectile, GetTransform().Position() + foundation::Vector3Extensions::TopDown(offset),
        _projectile->GetTransform().Rotation());
    // Lifetime has to be set before the strike's OnStart, which hands it to Destroy.
    strike->Damage = BaseStats().Damage();
    strike->Lifetime = Data().ShotLifetime();
    strike->Team = CurrentTeam();
}

}  // namespace kit
