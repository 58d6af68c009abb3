#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace combat {

/// Switches an entity's bodies and colliders as one. The two lists are independent.
///
/// From its start it is listed in the scene's PhysicsEntityLocator, which must be there by then.
class EntityPhysics : public engine::Component {
public:
    static void Describe(engine::Type<EntityPhysics>& type);

    void SetKinematic(bool active);
    void SetGravity(bool active);
    void SetActiveColliders(bool active);
    void SetVelocity(engine::Vec3 velocity);
    /// Each body gets the whole force.
    void AddForce(engine::Vec3 force, engine::ForceMode mode);

    void SetConstraints(engine::BodyConstraints constraints);
    void FreezePosition();
    void FreezeRotation();
    void UnfreezeAll();

    /// Lets the bodies fall, with the colliders switched *off*.
    void Enable();
    /// Holds the bodies still, with the colliders switched *on*.
    void Disable();

    std::vector<engine::Ref<engine::RigidBody>> Bodies;
    std::vector<engine::Ref<engine::Collider>> Colliders;

protected:
    /// Takes every body and collider here and below.
    void OnReset() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void SetLoose(bool loose);
};

}  // namespace combat
