/*
 * Switches the bodies of a ragdoll between kinematic and simulated, all together or by bone type,
 * and hands settings from an asset to the bones. The switching methods share ForEachBody and
 * differ in what they write. ActivateAny sets the kinematic flag alone, while the others set the
 * constraints as well, so a rotation freeze left by ActivateAnyRotate outlasts a call to
 * ActivateAny.
 */
#include "combat/bones/RagdollHandler.h"

#include <algorithm>

namespace combat {

namespace {

// Every listed bone must be set and have its Physics set, because both are dereferenced before the
// body is tested.
template <class Visit>
void ForEachBody(const std::vector<engine::Ref<Bone>>& bones, Visit visit) {
    for (const engine::Ref<Bone>& bone : bones) {
        if (const BonePhysics& physics = *bone->Physics; physics.attachedRigidbody) {
            visit(physics, *physics.attachedRigidbody);
        }
    }
}

// An empty list matches no bone: ActivateAny then makes every body kinematic, and
// ActivateAnyRotate freezes the rotation of them all.
bool IsAmong(const BonePhysics& bone, const std::vector<BoneType>& elements) {
    return std::ranges::find(elements, bone.ragdollType) != elements.end();
}

}  // namespace

void RagdollHandler::Describe(engine::Type<RagdollHandler>& type) {
    type.Namespace("Misc.Entities.Ragdoll");
    type.Field("bones", &RagdollHandler::bones);
    type.Field("_parameters", &RagdollHandler::_parameters);
    type.Operation("SetParameters", &RagdollHandler::SetParameters);
    type.Operation("ActivateAll", &RagdollHandler::ActivateAll);
    type.Operation("DeactivateAll", &RagdollHandler::DeactivateAll);
    type.Operation("ActivateAny", &RagdollHandler::ActivateAny);
    type.Operation("ActivateAnyRotate", &RagdollHandler::ActivateAnyRotate);
}

void RagdollHandler::SetParameters(engine::Ref<RagdollBodyParameters> parameters) {
    // Must not be null, since the loop reads through it at the first bone. The values are copied
    // into the bones, so a later change to the asset's numbers needs another call.
    _parameters = parameters;
    for (const engine::Ref<Bone>& bone : bones) {
        if (const RagdollBoneParameters* entry = _parameters->Find(bone->Physics->ragdollType)) {
            bone->Physics->SetParameters(*entry);
        }
    }
}

void RagdollHandler::ActivateAny(const std::vector<BoneType>& elements) {
    ForEachBody(bones, [&](const BonePhysics& bone, engine::RigidBody& body) {
        body.SetKinematic(!IsAmong(bone, elements));
    });
}

void RagdollHandler::ActivateAnyRotate(const std::vector<BoneType>& elements) {
    ForEachBody(bones, [&](const BonePhysics& bone, engine::RigidBody& body) {
        // The freeze takes the place of the bone's own constraints and is not added to them; bones
        // that are among the elements get their own back.
        body.SetConstraints(IsAmong(bone, elements) ? bone.constraints
                                                    : engine::BodyConstraints::FreezeRotation);
        body.SetKinematic(false);
    });
}

void RagdollHandler::SetAllKinematic(bool kinematic) {
    ForEachBody(bones, [&](const BonePhysics& bone, engine::RigidBody& body) {
        body.SetKinematic(kinematic);
        body.SetConstraints(bone.constraints);
    });
}

}  // namespace combat
