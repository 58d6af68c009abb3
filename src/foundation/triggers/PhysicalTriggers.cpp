/*
 * Turns physics contacts into actions. Contact callbacks and BoxTrigger's own query hand the other
 * collider to Process, which fires once the conditions accept it.
 */
#include "foundation/triggers/PhysicalTriggers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace foundation {

void PhysicalTrigger::Describe(engine::Type<PhysicalTrigger>& type) {
    type.Extends<TriggerComponent>();
    type.Field("_conditions", &PhysicalTrigger::_conditions);
    type.Operation("Enable", &PhysicalTrigger::Enable);
    type.Operation("Disable", &PhysicalTrigger::Disable);
}

void PhysicalTrigger::Process(engine::Collider& other) {
    // An empty list lets every contact fire. A refusal keeps later conditions from being asked, so
    // the order matters for one that changes state when asked, such as NotFirstTimeCondition.
    for (const std::shared_ptr<PhysicalCondition>& condition : _conditions) {
        if (!engine::Required(condition).IsMet(other)) {
            return;
        }
    }
    FireAction();
}

void ColliderTriggerTrigger::Describe(engine::Type<ColliderTriggerTrigger>& type) {
    type.Extends<PhysicalTrigger>();
    type.Field("_collider", &ColliderTriggerTrigger::_collider);
}

engine::Collider& ColliderTriggerTrigger::Collider() {
    // The lookup happens on first use and is then kept. A collider that was already set skips this
    // block, so its trigger flag is not changed here.
    if (!_collider) {
        _collider = GetComponent<engine::Collider>();
        _collider->SetTrigger(true);
    }
    return *_collider;
}

void CollisionTrigger::Collide(const engine::Collision& collision) {
    if (IsEnabled()) {
        Process(collision.collider);
    }
}

void BoxTrigger::Describe(engine::Type<BoxTrigger>& type) {
    type.Extends<PhysicalTrigger>();
    type.Field("_size", &BoxTrigger::_size);
}

void BoxTrigger::OnPhysicsStep() {
    const std::size_t count = FindOverlaps();
    // Entries past count are left over from earlier queries.
    for (const engine::Ref<engine::Collider>& other : std::span(_found).first(count)) {
        if (other) {
            Process(*other);
        }
    }
}

void BoxTrigger::OnDrawGizmos() {
    engine::Gizmos::SetColor(engine::kGreen);
    engine::Gizmos::DrawWireCube(GetTransform().Position(), _size);
}

std::size_t BoxTrigger::FindOverlaps() {
    while (true) {
        // The query gets half of _size, while the gizmo draws the full _size.
        const std::size_t count =
            engine::Physics::OverlapBox(GetTransform().Position(), _size * 0.5f, _found);
        // A full buffer may have cut the result short, so the query is repeated with more room.
        // From an empty buffer with one collider present, the size goes 0, 1, 3.
        if (count < _found.size()) {
            return count;
        }
        _found.resize(2 * count + 1);
    }
}

}  // namespace foundation
