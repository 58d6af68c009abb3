/*
 * Deals repeated damage to what stands in a trigger. Each entry adds the target to the contact
 * list and starts a routine of its own, and each hit checks that list again, so an exit ends the
 * damage without stopping the routine.
 */
#include "game/damage/ContinousDamageCollider.h"

#include <algorithm>

#include "combat/damage/DamageParameters.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/scene/TransformExtensions.h"
#include "game/upgrades/UpgradeManager.h"

namespace game {

using combat::Damageable;

namespace {

constexpr int kHitsPerContact = 10;

}  // namespace

void ContinousDamageCollider::Describe(engine::Type<ContinousDamageCollider>& type) {
    type.Namespace("Core.Damageables");
    type.Field("SourceTeam", &ContinousDamageCollider::_sourceTeam);
    type.Field("DamageCount", &ContinousDamageCollider::_damageCount);
    type.Field("_timeBetween", &ContinousDamageCollider::_timeBetween);
    type.Field("Force", &ContinousDamageCollider::_force);
    type.Field("_gloveType", &ContinousDamageCollider::_gloveType);
    type.Field("_additionalParameters", &ContinousDamageCollider::_additionalParameters);
    type.Operation("SetParameters", &ContinousDamageCollider::SetParameters);
    type.Operation("Init", &ContinousDamageCollider::Init);
    type.Operation<engine::Ref<Damageable>>("DealDamage", &IDamageDealer::DealDamage);
}

void ContinousDamageCollider::DealDamage(engine::Ref<Damageable> target,
                                         engine::Ref<engine::Transform> /*targetPart*/) {
    // The gate for every hit. Solid collisions pass through it too, so they hurt only a target
    // that is already in the trigger.
    if (!target || std::ranges::find(_contactList, target) == _contactList.end()) {
        return;
    }
    const engine::Vec3 direction = foundation::TransformExtensions::DirectionTo(
        GetTransform(), target->GetTransform().Position());
    // The list is copied, and its repulsion entries are replaced rather than edited. The copy
    // still shares its elements with _additionalParameters, so editing one in place would change
    // the configured parameter as well.
    combat::DamageParameterList parameters = _additionalParameters;
    for (std::shared_ptr<combat::IDamageParameter>& parameter : parameters) {
        if (dynamic_cast<combat::RepulsionParameter*>(parameter.get()) != nullptr) {
            parameter = std::make_shared<combat::RepulsionParameter>(direction, _force);
        }
    }
    // Set before the damage, so that the direction is in place if this hit kills.
    target->RagdollDirection = direction * _force;
    _damageCount = UpgradeManager::DamageOf(_gloveType);
    target->TryDealDamage(_damageCount, _sourceTeam, true, 0.0f, parameters);
}

void ContinousDamageCollider::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<Damageable> target = other.GetComponent<Damageable>();
    if (target && IsEnabled()) {
        // One entry for each time something enters: a target that has entered twice needs two
        // exits before it counts as gone.
        _contactList.push_back(target);
        engine::Log::Info("Contacts: {0}", _contactList.size());
        StartRoutine(DealRepeatedly(target));
    }
}

void ContinousDamageCollider::OnTriggerExit(engine::Collider& other) {
    const auto entry = std::ranges::find(_contactList, other.GetComponent<Damageable>());
    if (entry != _contactList.end() && IsEnabled()) {
        _contactList.erase(entry);
    }
}

void ContinousDamageCollider::OnCollisionEnter(const engine::Collision& collision) {
    if (IsEnabled()) {
        DealDamage(collision.object.GetComponent<Damageable>());
    }
}

// The first hit lands at once and the wait comes after it. With _timeBetween at 0.5 the ten hits
// fall at 0, 0.5 and so on up to 4.5 s. If the target leaves, the loop still runs out, but its
// hits do nothing.
engine::Routine ContinousDamageCollider::DealRepeatedly(engine::Ref<Damageable> target) {
    engine::Log::Info("Continues");
    for (int hit = 0; hit < kHitsPerContact; ++hit) {
        DealDamage(target);
        co_await engine::Seconds(_timeBetween);
    }
}

}  // namespace game
