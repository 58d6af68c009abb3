/*
 * Keeps the list free of duplicates by searching it before each append, which leaves the order of
 * arrival intact.
 */
#include "combat/physics/PhysicsEntityLocator.h"

#include <algorithm>

namespace combat {

void PhysicsEntityLocator::Describe(engine::Type<PhysicsEntityLocator>& type) {
    type.Namespace("Orvandel.Misc.Physic");
    type.Operation("Register", &PhysicsEntityLocator::Register);
    type.Operation("Unregister", &PhysicsEntityLocator::Unregister);
}

void PhysicsEntityLocator::Register(engine::Ref<EntityPhysics> entity) {
    if (std::ranges::find(_observers, entity) == _observers.end()) {
        _observers.push_back(entity);
    }
}

void PhysicsEntityLocator::Unregister(engine::Ref<EntityPhysics> entity) {
    // An entity that is not listed changes nothing, so one destroyed before its start can still
    // call this.
    std::erase(_observers, entity);
}

}  // namespace combat
