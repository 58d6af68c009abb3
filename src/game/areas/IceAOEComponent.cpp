/*
 * Drops volleys of pooled icicles around a centre worked out afresh for each volley. The first
 * volley falls at start, then a routine adds one after each wait while the tap panel reports
 * CanMove, which the base class sets at creation. Each icicle gets its position from a counter
 * that mixes scattered drops with exact ones, and its damage from the upgrades.
 */
#include "game/areas/IceAOEComponent.h"

#include "combat/damage/DamageCollider.h"
#include "combat/spawning/SceneObject.h"
#include "combat/targeting/EnemiesLogic.h"
#include "engine/core/Random.h"
#include "game/input/TapPanel.h"
#include "game/upgrades/UpgradeManager.h"
#include "shell/loop/Player.h"

namespace game {

using engine::Vec3;

namespace {

// Metres.
constexpr float kFirstShortfall = 5.0f;
constexpr float kShortfall = 3.0f;
constexpr float kLowestStart = 10.0f;
constexpr float kHighestStart = 15.0f;

}  // namespace

void IceAOEComponent::Describe(engine::Type<IceAOEComponent>& type) {
    type.Extends<AreaSpell>();
    type.Field("_center", &IceAOEComponent::_center);
    type.Field("_count", &IceAOEComponent::_count);
    type.Field("_radius", &IceAOEComponent::_radius);
    type.Field("_icicleTemplate", &IceAOEComponent::_icicleTemplate);
    type.Field("_frequency", &IceAOEComponent::_frequency);
    type.Field("_exactlyOn", &IceAOEComponent::_exactlyOn);
    type.Field("damageParameters", &IceAOEComponent::damageParameters);
    type.Operation("Setup", &IceAOEComponent::Setup);
}

void IceAOEComponent::OnStart() {
    // SpawnVolley uses both instances without a check of its own, so neither it nor the routine
    // starts unless both exist.
    if (shell::Player::Instance() && combat::EnemiesLogic::Instance()) {
        SpawnVolley(kFirstShortfall);
        StartRoutine(Rain());
    }
}

engine::Routine IceAOEComponent::Rain() {
    // The flag is read before the wait, not after it, so a release during the wait still lets one
    // more volley fall.
    while (TapPanel::Instance()->CanMove) {
        co_await engine::Seconds(_frequency);
        SpawnVolley(kShortfall);
    }
}

void IceAOEComponent::SpawnVolley(float shortfall) {
    const engine::Ref<engine::Transform> enemy = combat::EnemiesLogic::Instance()->FindClosest();
    if (!enemy) {
        return;
    }
    const engine::Transform& player = shell::Player::Instance()->GetTransform();
    // With the enemy 12 m from the player, the first volley is centred 7 m ahead and later ones 9
    // m. The direction is the player's facing, not the line to the enemy.
    const float reach = glm::distance(player.Position(), enemy->Position()) - shortfall;
    const Vec3 centre = GetTransform().Position() + player.Forward() * reach;
    for (int index = 0; index < _count; ++index) {
        const engine::Ref<engine::Object> icicle = combat::SceneObject::SpawnFromPool(
            _icicleTemplate, NextIciclePosition(centre), _center->Rotation());
        // Set at each spawn, so a reused icicle carries the present damage and not that of its
        // last use.
        icicle->GetComponent<combat::DamageCollider>()->Init(
            UpgradeManager::Instance()->IceDamage(), damageParameters);
    }
}

Vec3 IceAOEComponent::NextIciclePosition(Vec3 centre) {
    const float x = centre.x + engine::Random().Range(-_radius, _radius);
    const float y = engine::Random().Range(kLowestStart, kHighestStart);
    const float z = centre.z + engine::Random().Range(-_radius, _radius);
    // With 5, counts 1 to 4 scatter and the fifth resets the counter and lands on the centre. The
    // counter runs on from one volley to the next.
    if (++_counter < _exactlyOn) {
        return {x, y, z};
    }
    _counter = 0;
    return centre + engine::kUp * kLowestStart;
}

}  // namespace game
