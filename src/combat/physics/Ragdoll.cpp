/*
 * Records the local pose of the whole hierarchy at creation, then switches between animation and
 * simulation through the shared EntityPhysics. Every switch also hands out the mass again, so
 * bodies added to the list since then get their share.
 */
#include "combat/physics/Ragdoll.h"

namespace combat {

void Ragdoll::Events::Describe(engine::Type<Events>& type) {
    type.Field("OnActivated", &Events::OnActivated);
    type.Field("OnDeactivated", &Events::OnDeactivated);
}

void Ragdoll::Describe(engine::Type<Ragdoll>& type) {
    type.Namespace("Misc.Physic");
    type.Field("_mass", &Ragdoll::_mass);
    type.Field("_physics", &Ragdoll::_physics);
    type.Field("_centerBody", &Ragdoll::_centerBody);
    type.Field("_enableOnCreate", &Ragdoll::_enableOnCreate);
    type.Field("_events", &Ragdoll::_events);
    type.Operation("SetIsActive", &Ragdoll::SetIsActive);
    type.Operation("Reset", &Ragdoll::Reset);
    type.Operation("ResetVelocity", &Ragdoll::ResetVelocity);
    type.Operation("SetMass", &Ragdoll::SetMass);
}

void Ragdoll::SetIsActive(bool active) {
    _physics->SetKinematic(!active);
    SetMass(_mass);
    _physics->SetActiveColliders(active);
    (active ? _events.OnActivated : _events.OnDeactivated).Invoke();
}

void Ragdoll::Reset() {
    // Stops the simulation before the bones are moved. OnDeactivated is invoked in here, so its
    // listeners run before the pose is restored.
    SetIsActive(false);
    _centerBody->SetVelocity(engine::kZero);
    for (const BonesInfo& info : _bonesInfo) {
        // Bones destroyed since creation are skipped.
        if (info.Bone) {
            info.Bone->SetLocalPosition(info.StartLocalPosition);
            info.Bone->SetLocalRotation(info.StartLocalRotation);
        }
    }
}

void Ragdoll::ResetVelocity() {
    _physics->SetVelocity(engine::kZero);
}

float Ragdoll::CalculateMass() const {
    // 60 kg over 12 bodies is 5 kg each.
    return _mass / static_cast<float>(_physics->Bodies.size());
}

void Ragdoll::SetMass(float mass) {
    // Must be stored before the loop, because CalculateMass reads the field and not the argument.
    _mass = mass;
    for (const auto& body : _physics->Bodies) {
        body->SetMass(CalculateMass());
    }
}

void Ragdoll::OnCreate() {
    // The pose has to be recorded first, since the switch below may let the bodies fall.
    RecordPose(GetTransform());
    SetIsActive(_enableOnCreate);
}

void Ragdoll::RecordPose(engine::Transform& bone) {
    // Appends without clearing, so a second run would list every bone twice.
    _bonesInfo.push_back({bone, bone.LocalPosition(), bone.LocalRotation()});
    for (engine::Transform* child : bone.Children()) {
        RecordPose(*child);
    }
}

}  // namespace combat
