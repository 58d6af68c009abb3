#pragma once

#include "kit/weapons/SimpleProjectileWeapon.h"

namespace kit {

/// ShotSpeed is the pace of a meteor's clock: with 1 it flies its arc in real time.
class MeteorStats final : public StatBase {
public:
    static void Describe(engine::Type<MeteorStats>& type);

    /// The blast's radius, in metres.
    float Aoe() const { return _aoe; }
    /// Of the launch: 1 to 89 degrees above the horizontal.
    float Angle() const { return _angle; }
    /// The height in the world at which it lands.
    float DestroyYPos() const { return _destoyYPos; }

private:
    float _aoe = 0.0f;
    float _angle = 45.0f;
    float _destoyYPos = 0.0f;
};

class MeteorData final : public SpellDataBase<MeteorStats> {
public:
    static void Describe(engine::Type<MeteorData>& type);
};

/// Is lobbed at its target, passes through whatever it touches, and hits all that is around and
/// below the place where it lands.
class MeteorProjectile final : public SimpleProjectile {
public:
    static void Describe(engine::Type<MeteorProjectile>& type);

    /// Launches it; short, when the target is farther than the circular distance.
    void InitMeteor(float angle);

    /// For a point too far below to have a solution, that of a throw on level ground.
    static engine::Vec3 CalculateVelocity(engine::Vec3 from, engine::Vec3 to, float angle);

private:
    void OnDestroy() override;

    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(combat::Damageable& /*target*/) override {}

    const MeteorStats& Stats() const { return SpellDataAs<MeteorData>().Stats(); }
    void Land(engine::Vec3 position);
    void InvokeAOEAttack();
    void HitEffect() const;

    engine::Vec3 _velocity;
    bool _hasLanded = false;
};

class MeteorWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(engine::Type<MeteorWeapon>& type);

    const MeteorStats& Stat() const override {
        return AttachedSpell().DataAs<MeteorData>().Stats();
    }

private:
    void OnEmitBullet(engine::Ref<SimpleProjectile> projectile) override;
};

}  // namespace kit
