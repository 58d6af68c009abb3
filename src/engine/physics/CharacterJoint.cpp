/*
 * Exposes a joint's settings as data fields and ties the joint to a Link in the simulation. The
 * link is made when the joint is first enabled and outlives disabling, so the rest pose from which
 * angles count is kept. SetSettings releases it on any change, but takes a new rest pose only when
 * the placement differs.
 */
#include "engine/physics/CharacterJoint.h"

#include <tuple>

#include "engine/physics/internal/Link.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

void JointLimit::Describe(Type<JointLimit>& type) {
    type.Field("limit", &JointLimit::limit);
    type.Field("bounciness", &JointLimit::bounciness);
    type.Field("contactDistance", &JointLimit::contactDistance);
}

// A bare number sets the angle and leaves the other fields of `value` as they were.
void Codec<JointLimit>::Read(JointLimit& value, const Node& node, Linker& linker) {
    if (node.IsScalar()) {
        Codec<float>::Read(value.limit, node, linker);
    } else {
        TypeOf<JointLimit>().ReadFields(&value, node, linker);
    }
}

// Writes the map of fields, also for a limit that was read from a bare number.
Node Codec<JointLimit>::Write(const JointLimit& value) {
    return TypeOf<JointLimit>().WriteFields(&value);
}

void JointSettings::Describe(Type<JointSettings>& type) {
    type.Field("connectedBody", &JointSettings::connectedBody);
    type.Field("anchor", &JointSettings::anchor);
    type.Field("axis", &JointSettings::axis);
    type.Field("autoConfigureConnectedAnchor", &JointSettings::autoConfigureConnectedAnchor);
    type.Field("connectedAnchor", &JointSettings::connectedAnchor);
    type.Field("swingAxis", &JointSettings::swingAxis);
    type.Field("lowTwistLimit", &JointSettings::lowTwistLimit);
    type.Field("highTwistLimit", &JointSettings::highTwistLimit);
    type.Field("swing1Limit", &JointSettings::swing1Limit);
    type.Field("swing2Limit", &JointSettings::swing2Limit);
    type.Field("breakForce", &JointSettings::breakForce);
    type.Field("breakTorque", &JointSettings::breakTorque);
    type.Field("enableCollision", &JointSettings::enableCollision);
}

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
    type.Extends<JointSettings>();
}

// Defined here, where Link is a complete type, as the unique_ptr needs it to destroy the link.
CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::SetSettings(const JointSettings& settings) {
    const auto placement = [](const JointSettings& of) {
        return std::tie(of.connectedBody, of.anchor, of.axis, of.swingAxis,
                        of.autoConfigureConnectedAnchor, of.connectedAnchor);
    };
    // Has to be compared before the assignment overwrites the old settings. Limits are left out on
    // purpose of the pose: a new limit on a bent knee must not make the bend its zero.
    const bool isMoved = placement(settings) != placement(*this);
    static_cast<JointSettings&>(*this) = settings;
    // Before the first enabling there is no link, and OnEnable will take the pose.
    if (_link) {
        _link->Release();
        if (isMoved) {
            _link->TakeRestPose();
        }
    }
}

void CharacterJoint::OnEnable() {
    if (!_link) {
        _link = std::make_unique<physics::Link>(*this, static_cast<JointSettings&>(*this));
        _link->TakeRestPose();
    }
    physics::Simulation::Get().Add(*_link);
}

// Relies on OnEnable having made the link, and keeps it for the next time.
void CharacterJoint::OnDisable() {
    _link->Release();
    physics::Simulation::Get().Remove(*_link);
}

}  // namespace engine
