#pragma once

#include <vector>

#include "kit/weapons/SimpleProjectileWeapon.h"

namespace kit {

class LightingStat final : public StatBase {
public:
    static void Describe(engine::Type<LightingStat>& type);

    int RicochetCount() const { return _ricochetCount; }

private:
    int _ricochetCount = 0;
};

class LightingData final : public SpellDataBase<LightingStat> {
public:
    static void Describe(engine::Type<LightingData>& type);

    /// Metres.
    float MAXDistanceToRicochet() const { return _maxDistanceToRicochet; }

private:
    float _maxDistanceToRicochet = 0.0f;
};

/// A bolt that hits each entity once, and after a hit turns toward the nearest living opponent
/// while it has ricochets left. That can be the one it has just hit, which it then passes through.
class LightingProjectile final : public SimpleProjectile, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<LightingProjectile>& type);

    void InitLighting(int ricochetCount) { _currentRicochetCount = ricochetCount; }

private:
    void OnDrawGizmos() override;

    void OnEnterToTarget(combat::Damageable& target) override;
    void DealDamage(combat::Damageable& target) override;

    /// Keeps its course, and the ricochet, when nobody is near enough.
    void Ricochet();

    std::vector<engine::Ref<combat::Damageable>> _collidedEnemys;
    int _currentRicochetCount = 0;
    foundation::IterationFilter<combat::Damageable> _ricochetFilter;
    engine::Ray _lastRicochet{engine::kZero, engine::kZero};
};

class LightingWeapon final : public SimpleProjectileWeapon {
public:
    static void Describe(engine::Type<LightingWeapon>& type);

    const LightingStat& Stat() const override {
        return AttachedSpell().DataAs<LightingData>().Stats();
    }

private:
    void OnEmitBullet(engine::Ref<SimpleProjectile> projectile) override;
};

}  // namespace kit
