#pragma once

#include <span>

#include "engine/physics/Collider.h"

namespace engine {

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Out of the other collider.
};

/// Two solid colliders that touch, as one of them sees it. Valid during the callback only.
struct Collision {
    Collider& collider;  ///< The other one.
    Object& object;      ///< The object of the other's body; without one, the other's own.
    std::span<const ContactPoint> contacts;  ///< Empty when the collision ends.
};

/// A component that also derives from this hears of the contacts of the colliders on its object,
/// and of those that belong to the body on its object; even while the component is disabled.
///
/// The calls come after each physics step, and may change or destroy anything. Stay comes in every
/// step after the first. There is no exit for a collider that is switched off or destroyed.
class IContactListener {
public:
    // One of the two must belong to a dynamic body.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Both sides are told. One or both are triggers, and one must belong to a body of either kind
    // or be a character controller. A trigger also meets what it passed on its way in that step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

/// The same for the primary button, or a finger, going down on such a collider when it is the
/// nearest that the main camera sees there.
class IPressListener {
public:
    virtual void OnPressed() = 0;

protected:
    ~IPressListener() = default;
};

}  // namespace engine
