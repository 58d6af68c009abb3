/*
 * Turns physics contacts into hits. Collisions and triggers both lead to Touch, which looks for a
 * Damageable and passes it to DealDamage, where the push is aimed and the records are prepared.
 * GroupDamageCollider replaces the trigger handling with a list of who is inside and hits the
 * whole list at each entry; its collisions still hit one target at a time.
 */
#include "combat/damage/DamageCollider.h"

#include <algorithm>

#include "combat/damage/DamageParameters.h"
#include "foundation/scene/TransformExtensions.h"

namespace combat {

void DamageCollider::Describe(engine::Type<DamageCollider>& type) {
    type.Namespace("Core.Damageables");
    type.Field("SourceTeam", &DamageCollider::_sourceTeam);
    type.Field("DamageCount", &DamageCollider::_damageCount);
    type.Field("Force", &DamageCollider::_force);
    type.Field("_destroyAfterCollide", &DamageCollider::_destroyAfterCollide);
    type.Field("_additionalParameters", &DamageCollider::_additionalParameters);
    type.Operation<engine::Ref<Damageable>>("DealDamage", &IDamageDealer::DealDamage);
}

// Replaces the whole list of records. The team, the force and the destroy flag keep their values.
void DamageCollider::Init(int damage, DamageParameterList damageParameters) {
    _damageCount = damage;
    _additionalParameters = std::move(damageParameters);
}

void DamageCollider::DealDamage(engine::Ref<Damageable> target,
                                engine::Ref<engine::Transform> targetPart) {
    const engine::Vec3 direction = foundation::TransformExtensions::DirectionTo(
        GetTransform(), target->GetTransform().Position());
    // Stored before the hit, so whatever the hit sets off can already read it. A direction of (0,
    // 0, 1) with a force of 5 gives (0, 0, 5).
    target->RagdollDirection = direction * _force;
    target->TryDealDamage(_damageCount, _sourceTeam, AimParameters(direction, targetPart));
    if (_destroyAfterCollide) {
        engine::Destroy(GetObject());
    }
}

void DamageCollider::OnCollisionEnter(const engine::Collision& collision) {
    Touch(collision.object);
}

void DamageCollider::OnTriggerEnter(engine::Collider& other) {
    Touch(other.GetObject());
}

void DamageCollider::Touch(const engine::Object& other) {
    const engine::Ref<Damageable> target = other.GetComponent<Damageable>();
    if (target && IsEnabled()) {
        DealDamage(target);
    }
}

DamageParameterList DamageCollider::AimParameters(engine::Vec3 direction,
                                                  engine::Ref<engine::Transform> targetPart) const {
    // Copies the pointers and not the records, which stay shared with _additionalParameters. That
    // is why the loop puts new records in their place: editing one would carry this hit's aim into
    // later hits.
    DamageParameterList parameters = _additionalParameters;
    for (std::shared_ptr<IDamageParameter>& parameter : parameters) {
        if (dynamic_cast<RepulsionParameter*>(parameter.get()) != nullptr) {
            // Nothing of the listed record is kept. Its presence asks for a push, and the
            // direction, force and part come from this hit.
            parameter = std::make_shared<RepulsionParameter>(direction, _force, targetPart, true);
        } else if (const auto* lasting =
                       dynamic_cast<ContinuousDamageParameter*>(parameter.get())) {
            // Unlike the push, this one keeps its own settings and changes only the part.
            const auto aimed = std::make_shared<ContinuousDamageParameter>(*lasting);
            aimed->DamageablePart = targetPart;
            parameter = aimed;
        }
    }
    return parameters;
}

void GroupDamageCollider::Describe(engine::Type<GroupDamageCollider>& type) {
    type.Namespace("Core.Damageables");
    type.Extends<DamageCollider>();
    type.Operation("ThrowDamageForAll", &GroupDamageCollider::ThrowDamageForAll);
}

void GroupDamageCollider::ThrowDamageForAll() {
    // What is destroyed inside the trigger never leaves it, and a hit may change the list.
    std::erase(_buffer, nullptr);
    for (const engine::Ref<Damageable>& target : Damageable::List(_buffer)) {
        // An earlier hit in this loop may have destroyed a later target, so each is tested again.
        if (target) {
            DealDamage(target);
        }
    }
}

void GroupDamageCollider::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<Damageable> newcomer = other.GetComponent<Damageable>();
    if (!newcomer) {
        return;
    }
    // Keeps an entity in the list once even if it enters again without leaving, so one throw
    // cannot hit it twice.
    if (std::ranges::find(_buffer, newcomer) == _buffer.end()) {
        _buffer.push_back(newcomer);
    }
    // Newcomers are noted even while this is disabled; only the hit depends on being enabled. If A
    // is inside when B enters, both are hit, A for the second time.
    if (IsEnabled()) {
        ThrowDamageForAll();
    }
}

void GroupDamageCollider::OnTriggerExit(engine::Collider& other) {
    // An object with no Damageable gives null here, which removes at most entries that are already
    // dead.
    std::erase(_buffer, other.GetComponent<Damageable>());
}

void GroupDamageCollider::OnDisable() {
    // Forgets everyone, so an entity that stays inside is not hit again until it enters anew.
    _buffer.clear();
}

}  // namespace combat
