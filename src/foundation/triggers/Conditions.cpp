/*
 * Implements the tests that physical triggers ask about a contact, and a test of whether a sphere
 * around a position is free. Each class also lists its fields in Describe.
 */
#include "foundation/triggers/Conditions.h"

#include "engine/physics/Physics.h"

namespace foundation {

void ColliderTagCondition::Describe(engine::Type<ColliderTagCondition>& type) {
    type.Field("_targetTag", &ColliderTagCondition::_targetTag);
}

bool ColliderTagCondition::IsMet(engine::Collider& other) {
    return other.GetObject().HasTag(_targetTag);
}

void NotFirstTimeCondition::Describe(engine::Type<NotFirstTimeCondition>& type) {
    type.Field("_condition", &NotFirstTimeCondition::_condition);
    type.Field("_isFirstTime", &NotFirstTimeCondition::_isFirstTime);
}

bool NotFirstTimeCondition::IsMet(engine::Collider& other) {
    // The inner condition is asked first, so a contact it refuses does not use up the first time.
    // The exchange returns the old flag: true once, then false.
    return engine::Required(_condition).IsMet(other) && !std::exchange(_isFirstTime, false);
}

void FreeSphereCondition::Describe(engine::Type<FreeSphereCondition>& type) {
    type.Field("_radius", &FreeSphereCondition::_radius);
    type.Field("_layer", &FreeSphereCondition::_layer);
}

bool FreeSphereCondition::IsMet(engine::Vec3 position) {
    return !engine::Physics::AnyInSphere(position, _radius, {_layer, engine::Triggers::Ignore});
}

}  // namespace foundation
