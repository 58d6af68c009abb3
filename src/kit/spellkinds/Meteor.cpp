/*
 * Throws a meteor along a ballistic arc and damages an area where it comes down. The weapon's emit
 * step calls InitMeteor, which picks the aim point and the launch velocity; MoveTick then
 * integrates that velocity under gravity until the landing height is reached. Landing places the
 * body, finishes the projectile, deals the area damage and shows the effect, in that order.
 */
#include "kit/spellkinds/Meteor.h"

#include <span>
#include <vector>

#include "engine/physics/Physics.h"
#include "foundation/math/Vector3Extensions.h"

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.Meteor";
constexpr float kEffectScalePerMetre = 1.5f;
constexpr std::size_t kUsualHitCount = 32;

}  // namespace

void MeteorStats::Describe(engine::Type<MeteorStats>& type) {
    type.Namespace(kNamespace);
    type.Extends<StatBase>();
    type.Field("_aoe", &MeteorStats::_aoe);
    type.Field("_angle", &MeteorStats::_angle);
    type.Field("_destoyYPos", &MeteorStats::_destoyYPos);
}

void MeteorData::Describe(engine::Type<MeteorData>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpellDataBase<MeteorStats>>();
}

void MeteorProjectile::Describe(engine::Type<MeteorProjectile>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectile>();
    type.Operation("InitMeteor", &MeteorProjectile::InitMeteor);
}

// With a reach of 10, a target 8 away is aimed at directly, while one 14 away is replaced by the
// point 10 ahead along the meteor's own forward axis.
void MeteorProjectile::InitMeteor(float angle) {
    const engine::Vec3 here = GetTransform().Position();
    const float reach = Stat().CircularDistance();
    engine::Vec3 aim = Target()->Position();
    if (glm::distance(here, aim) > reach) {
        aim = here + GetTransform().Forward() * reach;
    }
    _velocity = CalculateVelocity(here, aim, angle);
}

engine::Vec3 MeteorProjectile::CalculateVelocity(engine::Vec3 from, engine::Vec3 to, float angle) {
    using foundation::Vector3Extensions;
    // A level or a vertical throw has no solution at all.
    angle = engine::Clamp(angle, 1.0f, 89.0f);
    const engine::Vec3 velocity = Vector3Extensions::CalculateVelocity(from, to, angle);
    // NaN means that this angle cannot reach the point. The retry keeps x and z but takes the
    // launch height, so a throw from y 5 to y 12 is solved for y 5.
    if (Vector3Extensions::IsNaN(velocity)) {
        return Vector3Extensions::CalculateVelocity(from, {to.x, from.y, to.z}, angle);
    }
    return velocity;
}

// After a landing, Land has already done the finishing work, so the base handling is left out.
void MeteorProjectile::OnDestroy() {
    if (!_hasLanded) {
        SimpleProjectile::OnDestroy();
    }
}

// Speed scales time, not velocity: with dt 0.02 and speed 2, both position and velocity advance by
// 0.04, so the arc keeps its shape and is flown twice as fast.
float MeteorProjectile::MoveTick(float dt, float speed) {
    const float step = dt * speed;
    const engine::Vec3 position = Rb().Position() + _velocity * step;
    _velocity += engine::Physics::Gravity() * step;
    if (position.y <= Stats().DestroyYPos()) {
        Land(position);
    } else {
        Rb().MovePosition(position);
    }
    return step;
}

void MeteorProjectile::Land(engine::Vec3 position) {
    // Set before Finish, so that OnDestroy knows of the landing whenever it runs.
    _hasLanded = true;
    Rb().SetPosition(position);
    Finish();
    InvokeAOEAttack();
    HitEffect();
}

void MeteorProjectile::InvokeAOEAttack() {
    const engine::Ray down{GetTransform().Position(), engine::kDown};
    std::vector<engine::CastHit> hits(kUsualHitCount);
    std::size_t count = 0;
    // A full buffer may have cut hits off, so the cast is repeated with 64, 128 and so on until
    // there is room to spare.
    while ((count = engine::Physics::CastSphereAll(down, Stats().Aoe(), hits)) == hits.size()) {
        hits.resize(hits.size() * 2);
    }
    for (const engine::CastHit& hit : std::span(hits).first(count)) {
        if (const auto target = DamageableOf(hit)) {
            DealDamage(*target);
        }
    }
}

void MeteorProjectile::HitEffect() const {
    if (HitTemplate()) {
        engine::Instantiate(HitTemplate(), GetTransform().Position(), engine::kNoRotation)
            ->GetTransform()
            .SetLocalScale(engine::kOne * kEffectScalePerMetre * Stats().Aoe());
    }
}

void MeteorWeapon::Describe(engine::Type<MeteorWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<SimpleProjectileWeapon>();
}

void MeteorWeapon::OnEmitBullet(engine::Ref<SimpleProjectile> projectile) {
    SimpleProjectileWeapon::OnEmitBullet(projectile);
    projectile.As<MeteorProjectile>()->InitMeteor(Stat().Angle());
}

}  // namespace kit
