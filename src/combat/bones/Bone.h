#pragma once

#include "combat/bones/RagdollBodyParameters.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace combat {

class RagdollHandler;

/// The body, the collider and the joint of one bone; any of the three may be missing.
class BonePhysics : public engine::Component {
public:
    static void Describe(engine::Type<BonePhysics>& type);

    void SetParameters(const RagdollBoneParameters& parameters);

    engine::Ref<RagdollHandler> mainHandler;
    BoneType ragdollType = BoneType::Pelvis;
    engine::Ref<engine::RigidBody> attachedRigidbody;
    engine::Ref<engine::CharacterJoint> attachedJoint;
    /// Those that the body had when this started.
    engine::BodyConstraints constraints = engine::BodyConstraints::None;

private:
    void OnStart() override;
    void OnReset() override;

    engine::Ref<engine::Collider> _collider;
};

/// A bone as a RagdollHandler lists it.
class Bone : public engine::Component {
public:
    static void Describe(engine::Type<Bone>& type);

    engine::Ref<BonePhysics> Physics;

private:
    void OnReset() override { Physics = GetComponentInChildren<BonePhysics>(); }
};

}  // namespace combat
