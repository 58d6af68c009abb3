/*
 * Moves a projectile forward and settles its one hit. The base class calls MoveTick in its physics
 * step and OnEnterToTarget on a touch, which damages or heals and then calls Finish. The hit
 * effect hangs on destruction instead, so it also appears when the range runs out.
 */
#include "kit/weapons/SimpleProjectile.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "foundation/math/Vector3Extensions.h"
#include "kit/weapons/Targets.h"

namespace kit {

void SimpleProjectile::Describe(engine::Type<SimpleProjectile>& type) {
    type.Namespace("Movrin.Weapons.ProjectileEmitWeapon");
    type.Field("_hitTemplate", &SimpleProjectile::_hitTemplate);
}

void SimpleProjectile::Init(int value, bool isDamageOrHeal) {
    _damage = value;
    _isDamageOrHeal = isDamageOrHeal;
}

float SimpleProjectile::MoveTick(float dt, float speed) {
    const float step = dt * speed;
    Rb().MovePosition(Rb().Position() + GetTransform().Forward() * step);
    // The base adds this to the covered distance: 0.02 seconds at speed 10 give 0.2.
    return step;
}

void SimpleProjectile::OnEnterToTarget(combat::Damageable& target) {
    DealDamage(target);
    Finish();
}

void SimpleProjectile::DealDamage(combat::Damageable& target) {
    if (_isDamageOrHeal) {
        HitWithPush(target, _damage, Team, engine::Normalized(OffsetTo(target)),
                    Stat().RagdollVelocity());
    } else {
        target.Heal(_damage, Team);
    }
}

void SimpleProjectile::PlayHitEffect() const {
    if (_hitTemplate) {
        engine::Instantiate(_hitTemplate, GetTransform().Position(), GetTransform().Rotation());
    }
}

engine::Vec3 SimpleProjectile::LevelDirectionTo(const combat::Damageable& target) const {
    // Flattened before it is normalized, to keep length 1: an offset of (3, 4, 0) gives (1, 0, 0),
    // where the other order would give (0.6, 0, 0).
    return engine::Normalized(foundation::Vector3Extensions::TopDown(OffsetTo(target)));
}

engine::Vec3 SimpleProjectile::OffsetTo(const combat::Damageable& target) const {
    return target.GetTransform().Position() - GetTransform().Position();
}

}  // namespace kit
