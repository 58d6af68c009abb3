/*
 * Makes a projectile that stands still and grows instead of flying. The distance that a tick
 * returns is not travelled: the distance covered only picks the scale from the curve and decides
 * when the ring ends.
 */
#include "kit/spellkinds/CirculImpuls.h"

#include <algorithm>

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.CirculImpuls";

}  // namespace

void CirculImpulsData::Describe(engine::Type<CirculImpulsData>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpellDataBase<StatBase>>();
    type.Field("_sizeMultiplyOverLifetime", &CirculImpulsData::_sizeMultiplyOverLifetime);
}

void CirculImpulsProjectile::Describe(engine::Type<CirculImpulsProjectile>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectile>();
}

void CirculImpulsProjectile::OnInitBase() {
    // The scale must be read before it is set to zero. The ring then stays invisible until the
    // first MoveTick.
    _normalScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(engine::kZero);
}

float CirculImpulsProjectile::MoveTick(float dt, float speed) {
    const engine::Curve& size = SpellDataAs<CirculImpulsData>().SizeMultiplyOverLifetime();
    // With a circular distance of 10, a curve that ends at 1.5 lasts until 15, while one that ends
    // at 0.5 still lasts until 10.
    const float lastDistance = Stat().CircularDistance() * std::max(size.EndTime(), 1.0f);
    // One step past the end, so that the ring hits at its full size too.
    if (lastDistance <= 0.0f || CoveredDistance() - dt * speed >= lastDistance) {
        Finish();
        return 0.0f;
    }
    GetTransform().SetLocalScale(_normalScale * size.Evaluate(CoverDistanceNormal()));
    Rb().SetVelocity(engine::kZero);
    return dt * speed;
}

void CirculImpulsProjectile::OnEnterToTarget(combat::Damageable& target) {
    // It does not finish here, so one ring can hit many targets.
    DealDamage(target);
    PlayHitEffect();
}

void CirculImpulsWeapon::Describe(engine::Type<CirculImpulsWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectileWeapon>();
}

}  // namespace kit
