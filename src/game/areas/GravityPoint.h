#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"

namespace game {

class PhysicsEntityProvider;

/// In every physics step, buoys up the bodies of its targets and draws them toward a point.
class GravityPoint : public engine::Component {
public:
    static void Describe(engine::Type<GravityPoint>& type);

    engine::Vec3 OriginPoint() const { return _origin->Position(); }

    /// One push.
    void ApplyGravity();

private:
    void OnReset() override { _origin = GetTransform(); }
    void OnPhysicsStep() override { ApplyGravity(); }

    engine::Ref<PhysicsEntityProvider> _targetsProvider;
    engine::Ref<engine::Transform> _origin;
    float _power = 0.66f;
    float _minRange = 0.5f;  ///< A squared distance, within which a body is left alone.
    engine::ForceMode _mode = engine::ForceMode::Force;
};

/// Lets loose each body group that it touches.
class GravityPointCollider : public engine::Component, public engine::IContactListener {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
