/*
 * Derives damage, lift time and enemy health from the saved element levels. Damage is the level
 * times a per-level number, read afresh on each call, so a purchase counts at once. Enemy health
 * is different: it is worked out when StartGame is raised, and a later purchase does not change it
 * until the next one.
 */
#include "game/upgrades/UpgradeManager.h"

#include <cstdint>

#include "combat/health/HealthComponent.h"
#include "combat/targeting/EnemiesLogic.h"
#include "foundation/events/EventManager.h"
#include "meta/Saturate.h"
#include "shell/loop/GameEvents.h"
#include "shell/saving/SaveSystem.h"

namespace game {

namespace {

int Times(int perLevel, int levels) {
    // The product is formed in 64 bits, so large factors cannot overflow before the narrowing.
    return meta::Saturate(std::int64_t{perLevel} * levels);
}

}  // namespace

void UpgradeManager::Describe(engine::Type<UpgradeManager>& type) {
    type.Extends<SceneSingleton>();
    type.Field("_fireDamagePerLvl", &UpgradeManager::_fireDamagePerLvl);
    type.Field("_iceDamagePerLvl", &UpgradeManager::_iceDamagePerLvl);
    type.Field("_gravityDamagePerLvl", &UpgradeManager::_gravityDamagePerLvl);
    type.Field("_gravityTimePerLvl", &UpgradeManager::_gravityTimePerLvl);
    type.Field("_healthForUpgrade", &UpgradeManager::_healthForUpgrade);
}

int UpgradeManager::Level(std::string_view key) {
    // A missing save reads as level 1, so an element that was never upgraded still gives one
    // level's damage.
    return shell::SaveSystem::Load(key, 1);
}

int UpgradeManager::FireDamage() const {
    return Times(_fireDamagePerLvl, FireLvl());
}

int UpgradeManager::IceDamage() const {
    return Times(_iceDamagePerLvl, IceLvl());
}

int UpgradeManager::GravityDamage() const {
    return Times(_gravityDamagePerLvl, GravityLvl());
}

int UpgradeManager::DamageOf(combat::ContinuousDamageType element) {
    switch (element) {
        case combat::ContinuousDamageType::Fire:
            return Instance()->FireDamage();
        case combat::ContinuousDamageType::Ice:
            return Instance()->IceDamage();
        case combat::ContinuousDamageType::Gravity:
            return Instance()->GravityDamage();
        case combat::ContinuousDamageType::Earth:
            // Earth falls through to the constant below without touching the instance, so it works
            // with no manager in the scene.
            break;
    }
    return 1;
}

// Not on the first frame: a tutorial level raises "StartGame" before that.
void UpgradeManager::AwakeOverride() {
    foundation::EventManager::Add(shell::GameStatesEM::StartGame,
                                  {this, &UpgradeManager::UpdateHealth})
        .AddTo(_disposal);
}

void UpgradeManager::UpdateHealth() {
    // Levels 2, 1 and 1 add up to 4; with 5 health per level each enemy gains 20. Three new
    // elements already count as 3.
    const int levels = meta::Saturate(std::int64_t{FireLvl()} + IceLvl() + GravityLvl());
    const std::int64_t extra = Times(_healthForUpgrade, levels);

    // The registry refreshes its list on this event too, but may hear of it later.
    const engine::Ref<combat::EnemiesLogic> registry = combat::EnemiesLogic::Instance();
    // Refreshes the list first, so the loop does not run over a stale one.
    registry->FindEnemies();
    for (const engine::Ref<engine::Transform>& enemy : registry->Enemies) {
        // Used unchecked, so every listed enemy must carry a health component.
        const auto health = enemy->GetComponent<combat::HealthComponent>();
        // The bonus goes on top of the enemy's current maximum, and `extra` is 64-bit so that the
        // sum cannot overflow.
        health->Init(meta::Saturate(health->Max() + extra));
    }
}

}  // namespace game
