/*
 * Makes a projectile that jumps from target to target. The weapon gives it a number of bounces
 * when it is emitted; each new target takes damage, and the projectile then turns towards the
 * closest living opponent in reach, or finishes when no bounces are left.
 */
#include "kit/spellkinds/Lighting.h"

#include <algorithm>

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.Lighting";

}  // namespace

void LightingStat::Describe(engine::Type<LightingStat>& type) {
    type.Namespace(kNamespace);
    type.Extends<StatBase>();
    type.Field("_ricochetCount", &LightingStat::_ricochetCount);
}

void LightingData::Describe(engine::Type<LightingData>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpellDataBase<LightingStat>>();
    type.Field("_maxDistanceToRicochet", &LightingData::_maxDistanceToRicochet);
}

void LightingProjectile::Describe(engine::Type<LightingProjectile>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectile>();
    type.Operation("InitLighting", &LightingProjectile::InitLighting);
}

void LightingProjectile::OnDrawGizmos() {
    engine::Gizmos::DrawRay(_lastRicochet.origin, _lastRicochet.direction);
}

void LightingProjectile::OnEnterToTarget(combat::Damageable& target) {
    // A target that was already hit costs no bounce and takes no second damage.
    if (std::ranges::find(_collidedEnemys, engine::Ref(target)) != _collidedEnemys.end()) {
        return;
    }
    DealDamage(target);
    // With 2 bounces it can damage three targets: the first two hits turn it and count down to 0,
    // and the third finishes it.
    if (_currentRicochetCount > 0) {
        PlayHitEffect();
        Ricochet();
    } else {
        Finish();
    }
}

void LightingProjectile::DealDamage(combat::Damageable& target) {
    SimpleProjectile::DealDamage(target);
    // Recorded with the damage itself, so that OnEnterToTarget knows the target if it is entered
    // again.
    _collidedEnemys.push_back(target);
}

void LightingProjectile::Ricochet() {
    // The filter is kept between bounces, so the condition is added only while there is none.
    if (_ricochetFilter.Conditions.empty()) {
        _ricochetFilter.Where(&combat::Damageable::IsAlive);
    }
    const engine::Vec3 here = GetTransform().Position();
    const auto next = foundation::TransformExtensions::FindClosed(
        OpponentsOf(Team), here, _ricochetFilter,
        SpellDataAs<LightingData>().MAXDistanceToRicochet());
    // With nobody in reach, the projectile keeps its course and the bounce is not spent.
    if (next) {
        _lastRicochet = {here, LevelDirectionTo(*next)};
        // A bounce only turns the body; no velocity is set here.
        Rb().SetRotation(engine::LookRotation(_lastRicochet.direction));
        --_currentRicochetCount;
    }
}

void LightingWeapon::Describe(engine::Type<LightingWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectileWeapon>();
}

void LightingWeapon::OnEmitBullet(engine::Ref<SimpleProjectile> projectile) {
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    // The weapon must emit a LightingProjectile, since the result of the cast is used at once.
    projectile.As<LightingProjectile>()->InitLighting(Stat().RicochetCount());
}

}  // namespace kit
