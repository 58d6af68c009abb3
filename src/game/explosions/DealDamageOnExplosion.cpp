/*
 * Turns an explosion into a damage call for a victim that is not of the Player team. OnExplosion
 * finds the Damageable behind the object hit and passes it to DealDamage, which takes the
 * direction from the blast and builds a list of records for this victim before it calls
 * TryDealDamage. The records in _additionalParameters serve as templates: Aim fills in direction,
 * part, hand or origin on new objects and leaves the stored ones as they were. SetParameters has
 * to come before the explosion for its records and hand to count.
 */
#include "game/explosions/DealDamageOnExplosion.h"

#include "combat/damage/Damageable.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/damage/DamageListener.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/upgrades/UpgradeManager.h"

namespace game {
namespace {

using combat::Damageable;
using engine::Ref;
using engine::Transform;

// The object's own Damageable comes first; if that is missing or on the Player team, the one its
// DamageListener refers to is tried under the same test.
Ref<Damageable> FindVictim(const Transform& target) {
    const auto isFoe = [](Ref<Damageable> entity) {
        return entity && entity->GetTeam() != combat::Team::Player;
    };
    if (const auto own = target.GetComponent<Damageable>(); isFoe(own)) {
        return own;
    }
    const auto listener = target.GetComponent<DamageListener>();
    return listener && isFoe(listener->Damageable) ? listener->Damageable : nullptr;
}

/// A blast also catches those who stand beside its target, and each must rise by its own body.
Ref<Transform> PartToLift(const Damageable& victim, Ref<Transform> aimedAt, bool massEffect) {
    const auto parts = victim.GetComponent<EnemyDamagablePart>();
    // A mass lift holds its victims by the head, whatever part was aimed at; a null part leaves
    // the choice to BodyToLift.
    if (massEffect) {
        return parts ? parts->Head() : nullptr;
    }
    // StartMagnet lifts the part it is given without checking whose it is, so a neighbour's part
    // is swapped for one of the victim's own.
    if (!aimedAt || aimedAt->IsUnder(victim.GetTransform())) {
        return aimedAt;
    }
    return parts ? parts->GetPart() : nullptr;
}

}  // namespace

void DealDamageOnExplosion::Describe(engine::Type<DealDamageOnExplosion>& type) {
    type.Namespace("Misc.Entities");
    type.Field("SourceTeam", &DealDamageOnExplosion::_sourceTeam);
    type.Field("Force", &DealDamageOnExplosion::_force);
    type.Field("_damageCurve", &DealDamageOnExplosion::_damageCurve);
    type.Field("_directionOffset", &DealDamageOnExplosion::_directionOffset);
    type.Field("_damageIsStatic", &DealDamageOnExplosion::_damageIsStatic);
    type.Field("_damage", &DealDamageOnExplosion::_damage);
    type.Field("_gloveType", &DealDamageOnExplosion::_gloveType);
    type.Field("_magnet", &DealDamageOnExplosion::_magnet);
    type.Field("_additionalParameters", &DealDamageOnExplosion::_additionalParameters);
    type.Operation("SetSourceTeam", &DealDamageOnExplosion::SetSourceTeam);
    type.Operation("SetForce", &DealDamageOnExplosion::SetForce);
    type.Operation<Ref<Damageable>>("DealDamage", &IDamageDealer::DealDamage);
}

int DealDamageOnExplosion::DamageCount() const {
    // Rounded up: a curve value of 2.3 at a multiplier of 1.5 gives 3.45 and so 4. _distance is
    // that of the last DealDamage.
    return engine::CeilToInt(_damageCurve.Evaluate(_distance) * _damageMultiplier);
}

void DealDamageOnExplosion::SetParameters(const combat::DamageParameterList& parameters,
                                          float power, combat::HandType hand) {
    _additionalParameters = parameters;
    _hand = hand;
    _damageMultiplier = power;
}

void DealDamageOnExplosion::OnExplosion(Transform& source, Transform& target,
                                        Ref<Transform> targetPart) {
    if (const Ref<Damageable> victim = FindVictim(target)) {
        engine::Log::Info("{}", target.Name());
        _source = source;
        DealDamage(victim, targetPart);
    }
}

void DealDamageOnExplosion::DealDamage(Ref<Damageable> target, Ref<Transform> targetPart) {
    // A call that comes before any explosion has no _source and measures from this object.
    const engine::Vec3 origin = (_source ? *_source : GetTransform()).Position();
    const engine::Vec3 away = target->GetTransform().Position() - origin;
    // The offset is added after normalizing, so push need not have length 1. For an away of (4, 0,
    // 0) and an offset of (0, 1, 0), push is (1, 1, 0), and a _force of 10 makes the ragdoll
    // direction (10, 10, 0).
    const Hit hit{*target, origin, engine::Normalized(away) + _directionOffset, targetPart};
    const combat::DamageParameterList parameters = PrepareDamageParameters(hit);
    _distance = glm::length(away);
    const int damage = _damageIsStatic ? PrepareDamageByLvl() : _damage;
    target->TryDealDamage(damage, _sourceTeam, parameters);
}

int DealDamageOnExplosion::PrepareDamageByLvl() const {
    return UpgradeManager::DamageOf(_gloveType);
}

combat::DamageParameterList DealDamageOnExplosion::PrepareDamageParameters(const Hit& hit) const {
    combat::DamageParameterList parameters;
    parameters.reserve(_additionalParameters.size());
    for (const std::shared_ptr<combat::IDamageParameter>& record : _additionalParameters) {
        parameters.push_back(Aim(record, hit));
    }
    return parameters;
}

std::shared_ptr<combat::IDamageParameter> DealDamageOnExplosion::Aim(
    const std::shared_ptr<combat::IDamageParameter>& record, const Hit& hit) const {
    const combat::IDamageParameter* kind = record.get();
    if (dynamic_cast<const combat::RepulsionParameter*>(kind) != nullptr) {
        // Written to the victim itself while the records are prepared, so the direction is in
        // place before TryDealDamage runs.
        hit.victim.RagdollDirection = hit.push * _force;
        return std::make_shared<combat::RepulsionParameter>(hit.push, _force);
    }
    if (const auto* lasting = dynamic_cast<const combat::ContinuousDamageParameter*>(kind)) {
        auto copy = std::make_shared<combat::ContinuousDamageParameter>(*lasting);
        copy->DamageablePart = hit.part;
        return copy;
    }
    if (const auto* lift = dynamic_cast<const combat::MagnetDamageParameter*>(kind)) {
        return AimLift(*lift, hit);
    }
    if (dynamic_cast<const combat::HandParameter*>(kind) != nullptr) {
        return std::make_shared<combat::HandParameter>(_hand);
    }
    if (dynamic_cast<const combat::HitParameter*>(kind) != nullptr) {
        return std::make_shared<combat::HitParameter>(hit.origin);
    }
    // Other kinds take nothing from the hit, so the victims share the one stored object.
    return record;
}

std::shared_ptr<combat::IDamageParameter> DealDamageOnExplosion::AimLift(
    const combat::MagnetDamageParameter& lift, const Hit& hit) const {
    // The upgrade adds to the lift's time: 3 seconds with a GravityTime of 1.5 make 4.5.
    return std::make_shared<combat::MagnetDamageParameter>(
        lift.Time + UpgradeManager::Instance()->GravityTime(), lift.Direction,
        PartToLift(hit.victim, hit.part, lift.MassEffect), lift.MassEffect, _magnet);
}

}  // namespace game
