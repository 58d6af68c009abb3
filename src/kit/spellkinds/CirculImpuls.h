#pragma once

#include "engine/core/Curve.h"
#include "kit/weapons/SimpleProjectileWeapon.h"

namespace kit {

class CirculImpulsData final : public SpellDataBase<StatBase> {
public:
    static void Describe(engine::Type<CirculImpulsData>& type);

    /// A ring's scale, by the share of the circular distance that it has covered.
    const engine::Curve& SizeMultiplyOverLifetime() const { return _sizeMultiplyOverLifetime; }

private:
    engine::Curve _sizeMultiplyOverLifetime;
};

/// A ring that grows where it was made, and hits whatever enters it. It ends once it has covered
/// the circular distance and its curve has run out.
class CirculImpulsProjectile final : public SimpleProjectile {
public:
    static void Describe(engine::Type<CirculImpulsProjectile>& type);

private:
    void OnInitBase() override;
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(combat::Damageable& target) override;

    engine::Vec3 _normalScale;
};

class CirculImpulsWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(engine::Type<CirculImpulsWeapon>& type);

    const StatBase& Stat() const override {
        return AttachedSpell().DataAs<CirculImpulsData>().Stats();
    }
};

}  // namespace kit
