#include "kit/Register.h"

#include "engine/data/Registry.h"
#include "kit/spellkinds/CirculImpuls.h"
#include "kit/spellkinds/Laser.h"
#include "kit/spellkinds/Lighting.h"
#include "kit/spellkinds/LightingAirStrike.h"
#include "kit/spellkinds/Meteor.h"
#include "kit/spellkinds/Steam.h"
#include "kit/spellkinds/WaterCascade.h"
#include "kit/spells/SpellCollector.h"

namespace kit {
namespace {

void RegisterSpells(engine::Registry& registry) {
    registry.Add<SpellsConfig>();
    registry.Add<SpellCollector>();
    registry.Add<CraftViaPickup>();
    registry.Add<CraftViaSpell>();
    registry.Add<SimpleSpellData>();
    registry.Add<SimpleProjectile>();
    registry.Add<SimpleProjectileWeapon>();
}

void RegisterSpellKinds(engine::Registry& registry) {
    registry.Add<MeteorData>();
    registry.Add<MeteorProjectile>();
    registry.Add<MeteorWeapon>();
    registry.Add<LaserData>();
    registry.Add<LaserWeapon>();
    registry.Add<LightingAirStrikeData>();
    registry.Add<LightingAirStrikeProjectile>();
    registry.Add<LightingAirStrikeWeapon>();
    registry.Add<LightingData>();
    registry.Add<LightingProjectile>();
    registry.Add<LightingWeapon>();
    registry.Add<WaterData>();
    registry.Add<WaterProjectile>();
    registry.Add<WaterWeapon>();
    registry.Add<SteamData>();
    registry.Add<SteamProjectile>();
    registry.Add<SteamProjectileWeapon>();
    registry.Add<WaterCascadeData>();
    registry.Add<WaterCascadeWeapon>();
    registry.Add<CirculImpulsData>();
    registry.Add<CirculImpulsProjectile>();
    registry.Add<CirculImpulsWeapon>();
}

}  // namespace

void Register(engine::Registry& registry) {
    RegisterSpells(registry);
    RegisterSpellKinds(registry);
}

}  // namespace kit
