/*
 * Runs a continuous beam in two separate parts. The frame update keeps the visible beam turned
 * along the weapon while it shoots, and a routine that starts with the weapon's use deals the
 * damage at the interval of the shot delay. The damage comes from a ray cast of its own, so the
 * drawn length has no effect on what is hit.
 */
#include "kit/spellkinds/Laser.h"

#include <array>
#include <span>

#include "engine/core/Global.h"
#include "engine/scene/Transform.h"
#include "kit/weapons/Targets.h"

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.Laser";

// Room for the hits of one cast, kept between casts so that a tick needs no new array.
engine::Global<std::array<engine::CastHit, 50>> hitBuffer;

}  // namespace

void LaserData::Describe(engine::Type<LaserData>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpellDataBase<StatBase>>();
}

void LaserWeapon::Describe(engine::Type<LaserWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<WeaponBase>();
    type.Field("_laserObj", &LaserWeapon::_laserObj);
    type.Field("_isMirrorLaser", &LaserWeapon::_isMirrorLaser);
    type.Field("_endPointOffset", &LaserWeapon::_endPointOffset);
    type.Field("_lineRenderers", &LaserWeapon::_lineRenderers);
    type.Field("_endPoint", &LaserWeapon::_endPoint);
    type.Operation("UpdateLaserSettings", &LaserWeapon::UpdateLaserSettings);
}

void LaserWeapon::UpdateLaserSettings(float distance) {
    for (const engine::Ref<engine::LineRenderer>& line : _lineRenderers) {
        line->SetPoint(0, engine::kBack * distance);
    }
    // A distance of 10 with an offset of 0.5 puts the end point at 10.5 along -z.
    _endPoint->GetTransform().SetLocalPosition(engine::kBack * (distance + _endPointOffset));
}

void LaserWeapon::OnFrame() {
    if (IsShot()) {
        PointBeam();
    }
}

void LaserWeapon::OnStartUse_Internal() {
    StartRoutine(Tick());
    // Hides the beam until a shot starts.
    OnEndShot();
}

void LaserWeapon::OnStartShot() {
    // Aimed before it is shown, so that it does not appear in the pose of the last shot.
    PointBeam();
    _laserObj->SetActive(true);
}

engine::Vec3 LaserWeapon::Direction() const {
    return GetTransform().Forward();
}

void LaserWeapon::PointBeam() const {
    engine::Transform& beam = _laserObj->GetTransform();
    beam.SetRotation(engine::LookRotation(_isMirrorLaser ? -Direction() : Direction()));
    beam.SetLocalScale(engine::kOne * BaseStats().ScaleMultiplay());
}

engine::Routine LaserWeapon::Tick() {
    while (true) {
        // The wait runs on whether or not the weapon shoots. With a delay of 0.5 s, a shot begun
        // 0.4 s into a wait first hits after 0.1 s. The delay is read again each round, so a
        // changed stat counts from the next wait.
        co_await engine::Seconds(BaseStats().ShotDelay());
        if (IsShot()) {
            ThrowDamage();
        }
    }
}

void LaserWeapon::ThrowDamage() {
    const engine::Vec3 here = GetTransform().Position();
    const std::size_t count = engine::Physics::CastRayAll({here, Direction()}, *hitBuffer);
    for (const engine::CastHit& hit : std::span(*hitBuffer).first(count)) {
        // Hits without a Damageable, such as walls, are passed over.
        if (const auto target = DamageableOf(hit)) {
            // The push goes from the weapon to the target's own position, which may differ a
            // little from the beam's direction.
            HitWithPush(*target, BaseStats().Damage(), CurrentTeam(),
                        engine::Normalized(target->GetTransform().Position() - here),
                        BaseStats().RagdollVelocity());
            break;
        }
    }
    SpendCharge();
}

}  // namespace kit
