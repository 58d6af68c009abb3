#pragma once

#include "kit/spellkinds/Water.h"

namespace kit {

class SteamStat final : public WaterStat {
public:
    static void Describe(engine::Type<SteamStat>& type);

    /// Seconds of game time in which a cloud covers the circular distance.
    float Lifetime() const { return ToSeconds(_lifetimeInMilisecond); }

private:
    int _lifetimeInMilisecond = 0;
};

class SteamData final : public SpellDataBase<SteamStat> {
public:
    static void Describe(engine::Type<SteamData>& type);

    /// Seconds of game time that a cloud takes to disperse.
    float DisposeTime() const { return _disposeTime; }

private:
    float _disposeTime = 0.0f;
};

/// A cloud that stays where it was made and hits like water whatever enters it. It starts to
/// disperse at its first hit, or at the end of its lifetime.
class SteamProjectile final : public WaterProjectile {
public:
    static void Describe(engine::Type<SteamProjectile>& type);

    /// Does nothing when it is dispersing already.
    void StartDispose();

private:
    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(combat::Damageable& target) override;

    engine::Routine Dispose();

    engine::RoutineHandle _disposeRoutine;
};

class SteamProjectileWeapon final : public WaterWeapon {
public:
    static void Describe(engine::Type<SteamProjectileWeapon>& type);

    const kit::SteamStat& Stat() const override {
        return AttachedSpell().DataAs<SteamData>().Stats();
    }
};

}  // namespace kit
