/*
 * Measures how far a source is from an entity's hit volume. DistanceTo asks the subclass for its
 * nearest point and takes the length to it. DamageableBody searches the bounds of a collider list
 * gathered in OnReset, while DamageableCollider asks the one collider fetched in OnCreate, which
 * therefore has to run before any measurement.
 */
#include "combat/damage/DamageReceiver.h"

#include <limits>

#include "combat/damage/Damageable.h"

namespace combat {

void DamageReceiver::Describe(engine::Type<DamageReceiver>& type) {
    type.Namespace("Core.Damageables.Interfaces");
    type.Operation("Init", &DamageReceiver::Init);
}

float DamageReceiver::DistanceTo(const engine::Transform& source) const {
    return glm::distance(source.Position(), ClosestPosition(source.Position()));
}

void DamageableBody::Describe(engine::Type<DamageableBody>& type) {
    type.Namespace("Core.Damageables");
    type.Extends<DamageReceiver>();
    type.Field("_colliders", &DamageableBody::_colliders);
}

engine::Vec3 DamageableBody::ClosestPosition(engine::Vec3 sourcePosition) const {
    engine::Vec3 closest = GetTransform().Position();
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<engine::Collider>& collider : _colliders) {
        const engine::Vec3 point = collider->WorldBounds().ClosestPoint(sourcePosition);
        // Squared lengths keep the order of the distances, so no root is needed: points 3 and 4
        // away compare as 9 and 16. On a tie the earlier collider wins.
        const float sqrDistance = engine::SqrLength(point - sourcePosition);
        if (sqrDistance < best) {
            best = sqrDistance;
            closest = point;
        }
    }
    return closest;
}

void DamageableBody::OnReset() {
    _colliders = GetComponentsInChildren<engine::Collider>();
    std::erase_if(_colliders, [](const auto& collider) { return collider->IsTrigger(); });
}

void DamageableCollider::Describe(engine::Type<DamageableCollider>& type) {
    type.Namespace("Core.Damageables");
    type.Extends<DamageReceiver>();
}

engine::Vec3 DamageableCollider::ClosestPosition(engine::Vec3 sourcePosition) const {
    return _collider->ClosestPoint(sourcePosition);
}

void DamageableCollider::OnCreate() {
    _collider = GetComponent<engine::Collider>();
}

}  // namespace combat
