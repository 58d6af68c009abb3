/*
 * Three reactions to a body caught in an explosion: damage with a lasting element, a physical
 * push, and the taking of a coin. Each looks on the target's own object for the component it works
 * on and leaves the target alone when there is none, so several can share an object and a layer
 * mask. The settings registered in Describe are only read here, and nothing is remembered from one
 * body to the next.
 */
#include "game/explosions/ExplosionActions.h"

#include "combat/damage/DamageParameters.h"
#include "combat/damage/Damageable.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/pickups/CollectableCurrency.h"
#include "game/upgrades/UpgradeManager.h"

namespace game {
namespace {

using engine::Ref;
using engine::Transform;

// Added to the upgraded gravity time: where that is 2, the lift is given 7.
constexpr float kExtraLiftSeconds = 5.0f;
constexpr engine::Vec3 kLift{0.0f, 3.0f, 0.0f};

// Builds the record that lifts a victim. A victim with an EnemyDamagablePart supplies the part
// itself, whatever was aimed at. Otherwise the aimed-at part counts only if it lies under this
// victim, because one explosion passes the same part for every body it finds. If neither applies,
// the part stays null.
std::shared_ptr<combat::IDamageParameter> MakeLift(const Transform& victim,
                                                   Ref<Transform> aimedAt) {
    Ref<Transform> part;
    if (const auto parts = victim.GetComponent<EnemyDamagablePart>()) {
        part = parts->GetPart();
    } else if (aimedAt && aimedAt->IsUnder(victim)) {
        part = aimedAt;
    }
    return std::make_shared<combat::MagnetDamageParameter>(
        UpgradeManager::Instance()->GravityTime() + kExtraLiftSeconds, kLift, part, false, nullptr);
}

}  // namespace

void DealDamageEffectOnExplosion::Describe(engine::Type<DealDamageEffectOnExplosion>& type) {
    type.Field("_damage", &DealDamageEffectOnExplosion::_damage);
    type.Field("_continuousDamage", &DealDamageEffectOnExplosion::_continuousDamage);
    type.Field("_frequency", &DealDamageEffectOnExplosion::_frequency);
    type.Field("_duration", &DealDamageEffectOnExplosion::_duration);
    type.Field("_type", &DealDamageEffectOnExplosion::_type);
    type.Field("_disableType", &DealDamageEffectOnExplosion::_disableType);
    type.Field("_effectType", &DealDamageEffectOnExplosion::_effectType);
}

void DealDamageEffectOnExplosion::OnExplosion(Transform& /*source*/, Transform& target,
                                              Ref<Transform> targetPart) {
    engine::Log::Info("{}", target.Name());
    const auto victim = target.GetComponent<combat::Damageable>();
    if (!victim) {
        return;
    }
    // Built afresh on each call, so no two victims share a record.
    combat::DamageParameterList parameters{
        std::make_shared<combat::ContinuousDamageParameter>(
            _continuousDamage, _frequency, _duration, _type, _disableType, targetPart, true),
        std::make_shared<combat::EffectParameter>(_effectType)};
    if (_type == combat::ContinuousDamageType::Gravity) {
        parameters.push_back(MakeLift(target, targetPart));
    }
    // `_damage` is the direct hit, credited to the player's team whatever the source was; the
    // ticks travel in the records.
    victim->TryDealDamage(_damage, combat::Team::Player, parameters);
}

void RepulseRigidbodyOnExplosion::Describe(engine::Type<RepulseRigidbodyOnExplosion>& type) {
    type.Namespace("Misc.Entities");
    type.Field("_force", &RepulseRigidbodyOnExplosion::_force);
    type.Field("_power", &RepulseRigidbodyOnExplosion::_power);
    type.Field("_sourcePositionOffset", &RepulseRigidbodyOnExplosion::_sourcePositionOffset);
}

void RepulseRigidbodyOnExplosion::OnExplosion(Transform& source, Transform& target,
                                              Ref<Transform> /*targetPart*/) {
    if (const auto body = target.GetComponent<engine::RigidBody>()) {
        // The offset moves the centre of the push only: with (0, -1, 0) the force comes from a
        // metre below the source, so a body level with it is also thrown upward.
        body->AddExplosionForce(_force, source.Position() + _sourcePositionOffset, _power);
    }
}

void CollectCurrencyOnExplosion::Describe(engine::Type<CollectCurrencyOnExplosion>& type) {
    type.Namespace("Misc.Entities");
}

void CollectCurrencyOnExplosion::OnExplosion(Transform& /*source*/, Transform& target,
                                             Ref<Transform> /*targetPart*/) {
    if (const auto coin = target.GetComponent<CollectableCurrency>()) {
        coin->TakeForSale();
        coin->StartTakeAnimation();
    }
}

}  // namespace game
