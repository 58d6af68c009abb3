/*
 * Pushes a set of ragdoll settings into the physics parts of one bone, and describes the two bone
 * components to the engine. OnReset finds the parts on the bone's own object and the handler among
 * its parents. OnStart notes the body's constraints, which RagdollHandler reads whenever it gives
 * a bone its own constraints back.
 */
#include "combat/bones/Bone.h"

#include "combat/bones/RagdollHandler.h"

namespace combat {

void BonePhysics::Describe(engine::Type<BonePhysics>& type) {
    type.Namespace("Misc.Entities.Ragdoll");
    type.Field("mainHandler", &BonePhysics::mainHandler);
    type.Field("ragdollType", &BonePhysics::ragdollType);
    type.Field("attachedRigidbody", &BonePhysics::attachedRigidbody);
    type.Field("attachedJoint", &BonePhysics::attachedJoint);
    type.Field("_collider", &BonePhysics::_collider);
    type.Operation("SetParameters", &BonePhysics::SetParameters);
}

void BonePhysics::SetParameters(const RagdollBoneParameters& parameters) {
    if (attachedRigidbody) {
        attachedRigidbody->SetMass(parameters.mass);
        attachedRigidbody->SetDrag(parameters.drag);
        attachedRigidbody->SetAngularDrag(parameters.angularDrag);
        attachedRigidbody->SetUseGravity(parameters.useGravity);
    }
    if (_collider) {
        _collider->SetSurfaceMaterial(parameters.physicsMaterial);
    }
    if (attachedJoint) {
        // Starts from the joint's present settings and changes the four limits alone, so its
        // anchors, axes and break forces stay as they were.
        engine::JointSettings settings = attachedJoint->Settings();
        settings.swing1Limit = parameters.swing1.Get();
        settings.swing2Limit = parameters.swing2.Get();
        settings.lowTwistLimit = parameters.lowTwist.Get();
        settings.highTwistLimit = parameters.highTwist.Get();
        attachedJoint->SetSettings(settings);
    }
}

void BonePhysics::OnStart() {
    if (attachedRigidbody) {
        // Must be read before RagdollHandler changes the body, since ActivateAnyRotate may
        // overwrite the constraints with a rotation freeze. Until this has run the field is None,
        // and a handler call would restore that instead.
        constraints = attachedRigidbody->Constraints();
    }
}

void BonePhysics::OnReset() {
    mainHandler = GetComponentInParent<RagdollHandler>();
    attachedRigidbody = GetComponent<engine::RigidBody>();
    attachedJoint = GetComponent<engine::CharacterJoint>();
    _collider = GetComponent<engine::Collider>();
}

void Bone::Describe(engine::Type<Bone>& type) {
    type.Namespace("Misc.Entities.Ragdoll");
    type.Field("Physics", &Bone::Physics);
}

}  // namespace combat
