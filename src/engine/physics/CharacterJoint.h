#pragma once

#include <limits>
#include <memory>

#include "engine/physics/RigidBody.h"

namespace engine {

namespace physics {
class Link;
}

/// One end of a joint's range. In data: the angle alone, or a map of these fields.
struct JointLimit {
    static void Describe(Type<JointLimit>& type);

    bool operator==(const JointLimit&) const = default;

    float limit = 0.0f;       ///< Degrees.
    float bounciness = 0.0f;  ///< 0..1.
    /// Degrees from the limit at which to start watching it. A hint that this solver has no use
    /// for.
    float contactDistance = 0.0f;
};

ENGINE_PLAIN_CODEC(JointLimit);

/// All that describes a CharacterJoint; in data these are the joint's own fields. Points and axes
/// are in the local space of the joint's object, and angles count from the pose that the two bodies
/// have when the joint is first enabled or given another body, anchor or axis.
struct JointSettings {
    static void Describe(Type<JointSettings>& type);

    bool operator==(const JointSettings&) const = default;

    Ref<RigidBody> connectedBody;  ///< Unset, the joint holds on to the world.
    Vec3 anchor;
    /// The twist is the turn about this axis, in the sense of AngleAxis. Its range need not be
    /// even, which makes this the axis for a knee or an elbow.
    Vec3 axis = kRight;
    /// Takes for `connectedAnchor` the point at which `anchor` is.
    bool autoConfigureConnectedAnchor = true;
    Vec3 connectedAnchor;  ///< In the connected body's local space.
    Vec3 swingAxis = kUp;
    JointLimit lowTwistLimit{-20.0f};
    JointLimit highTwistLimit{70.0f};
    JointLimit swing1Limit{40.0f};  ///< Either way about `swingAxis`.
    JointLimit swing2Limit{40.0f};  ///< Either way about the third axis.
    /// Under more newtons, or newton metres, the joint destroys itself.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    bool enableCollision = false;  ///< Between the two bodies.
};

/// A ball joint with limits, between the body on its object and another: a ragdoll's joint.
class CharacterJoint final : public Component, private JointSettings {
public:
    static void Describe(Type<CharacterJoint>& type);

    CharacterJoint();
    ~CharacterJoint() override;

    const JointSettings& Settings() const { return *this; }
    void SetSettings(const JointSettings& settings);

private:
    friend class Type<CharacterJoint>;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::Link> _link;  ///< From when it is first enabled.
};

}  // namespace engine
