#pragma once

#include "engine/physics/ContactListener.h"
#include "kit/weapons/WeaponBase.h"

namespace kit {

class LightingAirStrikeData final : public SpellDataBase<StatBase> {
public:
    static void Describe(engine::Type<LightingAirStrikeData>& type);

    /// Seconds of game time.
    float ShotLifetime() const { return StatBase::ToSeconds(_shotLifetimeInMiliseconds); }
    /// The strikes in the weapon's one charge.
    int ShotsCount() const { return _shotsCount; }

private:
    int _shotLifetimeInMiliseconds = 0;
    int _shotsCount = 0;
};

/// One strike: it stands for its lifetime, and hits whatever enters the trigger on its object.
class LightingAirStrikeProjectile final : public engine::Component,
                                          public engine::IContactListener {
public:
    static void Describe(engine::Type<LightingAirStrikeProjectile>& type);

    float Lifetime = 0.0f;  ///< Seconds of game time.
    int Damage = 0;
    combat::Team Team = combat::Team::Player;

private:
    void OnStart() override { engine::Destroy(GetObject(), Lifetime); }
    void OnTriggerEnter(engine::Collider& other) override;
};

/// While shooting, strikes at random around itself, in the ellipse whose half-axes are the whole
/// sizes of the range box. It has one charge, which is spent with the last strike.
class LightingAirStrikeWeapon final : public WeaponBase {
public:
    static void Describe(engine::Type<LightingAirStrikeWeapon>& type);

    const StatBase& BaseStats() const override { return Data().Stats(); }

private:
    int SetStartBulletCount() const override { return 1; }
    void OnStartUse_Internal() override;
    void OnStartShot() override;
    void OnEndShot() override { _strikeRoutine.Stop(); }

    const LightingAirStrikeData& Data() const {
        return AttachedSpell().DataAs<LightingAirStrikeData>();
    }
    void Refill(int bulletCount);
    engine::Routine StrikeUntilEmpty();
    void Strike() const;

    engine::Ref<LightingAirStrikeProjectile> _projectile;
    engine::RoutineHandle _strikeRoutine;
    int _remainAmmo = 0;
};

}  // namespace kit
