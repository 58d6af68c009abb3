/*
 * Makes a cloud that reuses the water hit but replaces flight with a timer. MoveTick reports
 * distance without moving the body, and once the circular distance is covered it starts the
 * dispersal. A hit starts the same dispersal earlier, and the routine finishes the projectile
 * after the dispose time.
 */
#include "kit/spellkinds/Steam.h"

#include <algorithm>

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Movrin.Weapons.Steam";

}  // namespace

void SteamStat::Describe(engine::Type<SteamStat>& type) {
    type.Namespace(kNamespace);
    type.Extends<WaterStat>();
    type.Field("_lifetimeInMilisecond", &SteamStat::_lifetimeInMilisecond);
}

void SteamData::Describe(engine::Type<SteamData>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpellDataBase<SteamStat>>();
    type.Field("_disposeTime", &SteamData::_disposeTime);
}

void SteamProjectile::Describe(engine::Type<SteamProjectile>& type) {
    type.Namespace(kNamespace);
    type.Extends<WaterProjectile>();
    type.Operation("StartDispose", &SteamProjectile::StartDispose);
}

// MoveTick asks again on each tick past the reach, so a running routine must not be started a
// second time.
void SteamProjectile::StartDispose() {
    if (!_disposeRoutine.IsRunning()) {
        _disposeRoutine = StartRoutine(Dispose());
    }
}

float SteamProjectile::MoveTick(float dt, float /*speed*/) {
    const float reach = Stat().CircularDistance();
    if (CoveredDistance() >= reach) {
        StartDispose();
    }
    const float lifetime = SpellDataAs<SteamData>().Stats().Lifetime();
    // With a reach of 6, a lifetime of 3 and dt 0.02 this is 0.04 per tick. A lifetime shorter
    // than the tick covers the whole reach at once.
    return dt / std::max(lifetime, dt) * reach;
}

// The cloud is not finished here, so it can still hit others while it disperses.
void SteamProjectile::OnEnterToTarget(combat::Damageable& target) {
    StartDispose();
    DealDamage(target);
}

engine::Routine SteamProjectile::Dispose() {
    co_await engine::Seconds(SpellDataAs<SteamData>().DisposeTime());
    Finish();
}

void SteamProjectileWeapon::Describe(engine::Type<SteamProjectileWeapon>& type) {
    type.Namespace(kNamespace);
    type.Extends<WaterWeapon>();
}

}  // namespace kit
