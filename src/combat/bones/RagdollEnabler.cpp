/*
 * Swaps the character joints below an object for components that remember their settings, and
 * swaps them back when the character is to fall. OnCreate does the stripping and ActivateRagdoll
 * the rebuilding, with _jointDisablers as the link between them. A disabler destroys itself once
 * its joint is back, so a second activation finds nothing to rebuild and just frees the body it is
 * given.
 */
#include "combat/bones/RagdollEnabler.h"

#include "engine/physics/Collider.h"

namespace combat {

namespace {

// The bone must carry both a collider and a body, as neither lookup is checked. The two switches
// go opposite ways: simulated means collider on and kinematic off.
void SetSimulated(const engine::Object& bone, bool simulated) {
    bone.GetComponent<engine::Collider>()->SetEnabled(simulated);
    bone.GetComponent<engine::RigidBody>()->SetKinematic(!simulated);
}

}  // namespace

void CharacterJointDisabler::Describe(engine::Type<CharacterJointDisabler>& type) {
    type.Field("ConnectedBody", &CharacterJointDisabler::connectedBody);
    type.Field("Anchor", &CharacterJointDisabler::anchor);
    type.Field("Axis", &CharacterJointDisabler::axis);
    type.Field("AutoConfigureConnectedAnchor",
               &CharacterJointDisabler::autoConfigureConnectedAnchor);
    type.Field("ConnectedAnchor", &CharacterJointDisabler::connectedAnchor);
    type.Field("SwingAxis", &CharacterJointDisabler::swingAxis);
    type.Field("LowTwistLimit", &CharacterJointDisabler::lowTwistLimit);
    type.Field("HighTwistLimit", &CharacterJointDisabler::highTwistLimit);
    type.Field("Swing1Limit", &CharacterJointDisabler::swing1Limit);
    type.Field("Swing2Limit", &CharacterJointDisabler::swing2Limit);
    type.Field("BreakForce", &CharacterJointDisabler::breakForce);
    type.Field("BreakTorque", &CharacterJointDisabler::breakTorque);
    type.Field("EnableCollision", &CharacterJointDisabler::enableCollision);
    type.Operation("CopyValuesAndDestroyJoint", &CharacterJointDisabler::CopyValuesAndDestroyJoint);
    type.Operation("CreateJointAndDestoryThis", &CharacterJointDisabler::CreateJointAndDestoryThis);
}

void CharacterJointDisabler::CopyValuesAndDestroyJoint(
    engine::Ref<engine::CharacterJoint> characterJoint) {
    // The cast selects the JointSettings base, so the settings are assigned and the component part
    // of this object is left alone. The copy has to come before the joint is destroyed.
    static_cast<JointSettings&>(*this) = characterJoint->Settings();
    engine::DestroyNow(characterJoint);
}

void CharacterJointDisabler::CreateJointAndDestoryThis() {
    GetObject().AddComponent<engine::CharacterJoint>()->SetSettings(*this);
    // Ends this component, so it must stay the last statement, and callers must not touch the
    // disabler afterwards.
    engine::DestroyNow(this);
}

void RagdollEnabler::Describe(engine::Type<RagdollEnabler>& type) {
    // So that a copy of a character that is already stripped can fall too.
    type.Field("_jointDisablers", &RagdollEnabler::_jointDisablers);
    type.Operation("ActivateRagdoll", &RagdollEnabler::ActivateRagdoll);
}

void RagdollEnabler::ActivateRagdoll(engine::Ref<engine::RigidBody> rb) {
    rb->SetConstraints(engine::BodyConstraints::None);
    for (const engine::Ref<CharacterJointDisabler>& disabler : _jointDisablers) {
        if (disabler) {
            // Has to precede the rebuilding, which destroys the disabler through which the bone is
            // reached.
            SetSimulated(disabler->GetObject(), true);
            disabler->CreateJointAndDestoryThis();
        }
    }
}

void RagdollEnabler::OnCreate() {
    // In a copy of a stripped character there are no joints left to find, and the list that came
    // with the copy is used as it is.
    for (const auto& joint : GetComponentsInChildren<engine::CharacterJoint>()) {
        engine::Object& bone = joint->GetObject();
        SetSimulated(bone, false);
        _jointDisablers.push_back(bone.AddComponent<CharacterJointDisabler>());
        _jointDisablers.back()->CopyValuesAndDestroyJoint(joint);
    }
}

}  // namespace combat
