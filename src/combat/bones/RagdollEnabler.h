#pragma once

#include <vector>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/RigidBody.h"

namespace combat {

/// Stands in for a joint that was taken off its object, and can put it back.
class CharacterJointDisabler : public engine::Component, public engine::JointSettings {
public:
    static void Describe(engine::Type<CharacterJointDisabler>& type);

    void CopyValuesAndDestroyJoint(engine::Ref<engine::CharacterJoint> characterJoint);
    void CreateJointAndDestoryThis();
};

/// Strips the joints out of a character when it is created, so that it moves by animation alone and
/// costs the simulation nothing until it is to fall.
class RagdollEnabler : public engine::Component {
public:
    static void Describe(engine::Type<RagdollEnabler>& type);

    /// Frees `rb` of its constraints and, the first time, rebuilds the ragdoll.
    void ActivateRagdoll(engine::Ref<engine::RigidBody> rb);

private:
    void OnCreate() override;

    std::vector<engine::Ref<CharacterJointDisabler>> _jointDisablers;
};

}  // namespace combat
