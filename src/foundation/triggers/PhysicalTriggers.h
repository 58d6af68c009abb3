#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/render/Gizmos.h"
#include "foundation/triggers/Conditions.h"
#include "foundation/triggers/Triggers.h"

namespace foundation {

/// Fires on a contact that meets all its conditions.
class PhysicalTrigger : public TriggerComponent {
public:
    static void Describe(engine::Type<PhysicalTrigger>& type);

    virtual void Enable() = 0;
    virtual void Disable() = 0;

    /// The conditions are asked in order, up to the first that is not met.
    void Process(engine::Collider& other);

private:
    std::vector<std::shared_ptr<PhysicalCondition>> _conditions;
};

/// Base of those that watch a trigger collider. They react while that collider is enabled, even
/// when they are not.
class ColliderTriggerTrigger : public PhysicalTrigger, public engine::IContactListener {
public:
    static void Describe(engine::Type<ColliderTriggerTrigger>& type);

    /// When none is set: the one on this object, which is made a trigger.
    engine::Collider& Collider();

    void Enable() override { Collider().SetEnabled(true); }
    void Disable() override { Collider().SetEnabled(false); }

private:
    engine::Ref<engine::Collider> _collider;
};

class ColliderTriggerEnterTrigger : public ColliderTriggerTrigger {
private:
    void OnCreate() override { Collider().SetTrigger(true); }
    void OnTriggerEnter(engine::Collider& other) override { Process(other); }
};

class ColliderTriggerExitTrigger : public ColliderTriggerTrigger {
private:
    void OnTriggerExit(engine::Collider& other) override { Process(other); }
};

class ColliderTriggerStayTrigger : public ColliderTriggerTrigger {
private:
    void OnTriggerStay(engine::Collider& other) override { Process(other); }
};

/// Base of those that watch solid collisions, which they do only while enabled.
class CollisionTrigger : public PhysicalTrigger, public engine::IContactListener {
public:
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

protected:
    CollisionTrigger() = default;

    void Collide(const engine::Collision& collision);
};

class CollisionEnterTrigger : public CollisionTrigger {
private:
    void OnCollisionEnter(const engine::Collision& collision) override { Collide(collision); }
};

class CollisionExitTrigger : public CollisionTrigger {
private:
    void OnCollisionExit(const engine::Collision& collision) override { Collide(collision); }
};

class CollisionStayTrigger : public CollisionTrigger {
private:
    void OnCollisionStay(const engine::Collision& collision) override { Collide(collision); }
};

/// In every physics step, takes each collider in an axis-aligned box around it as a contact.
class BoxTrigger : public PhysicalTrigger, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<BoxTrigger>& type);

    void Enable() override {}
    void Disable() override {}

private:
    void OnPhysicsStep() override;
    void OnDrawGizmos() override;

    /// Fills the start of `_found`, and gives how many there are.
    std::size_t FindOverlaps();

    engine::Vec3 _size;
    std::vector<engine::Ref<engine::Collider>> _found;
};

}  // namespace foundation
