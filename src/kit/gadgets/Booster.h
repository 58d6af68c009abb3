#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/render/Gizmos.h"

namespace kit {

/// A jump pad: throws the player who enters its trigger at a target.
class Booster : public engine::Component,
                public engine::IContactListener,
                public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<Booster>& type);

    /// Nothing happens when no throw at that angle gets there.
    void Jump(engine::Ref<engine::RigidBody> rb);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDrawGizmosSelected() override;

    engine::Ref<engine::Transform> _target;
    float _angle = 45.0f;  ///< Degrees above the horizontal.
};

}  // namespace kit
