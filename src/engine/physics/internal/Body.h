#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/Pose.h"

class btRigidBody;

namespace engine::physics {

class Link;
class Occupant;

/// In kilograms. To Bullet a mass of zero would be an infinite one.
inline constexpr float kLeastMass = 1e-4f;

/// The working state of an enabled RigidBody: it keeps the transform, the pose that the simulation
/// goes by and Bullet's body in agreement.
///
/// A kinematic body with nothing solid and no joint to a dynamic one, like a limb that is being
/// animated, has no Bullet body at all.
class Body {
public:
    /// The bodies below one, as the simulation last listed them.
    struct Descendants {
        std::vector<Body*> bodies;
        std::uint64_t version = 0;
    };

    /// Null unless the body is enabled.
    static Body* Of(const Ref<RigidBody>& body) { return body ? body->_body.get() : nullptr; }

    explicit Body(RigidBody& owner);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    RigidBody& Owner() const { return _owner; }
    /// How many objects are above this one.
    int Depth() const { return _depth; }
    void FindPlaceInTree();

    /// Has Bullet's body made anew before the next step.
    void Invalidate();
    /// Has the owner's velocities and forces taken over by the next step.
    void Disturb() { _isDisturbed = true; }
    bool IsSleeping() const;
    bool IsCollapsed() const { return physics::IsCollapsed(_scale); }
    /// Whether it only goes where its transform goes, with nothing in the simulation to notice, as
    /// an animated limb does. Steps pass it over until something is asked of it.
    bool IsPassenger() const { return _isPassenger; }
    /// Ends that, and catches up with the transform.
    void TakePart();
    Vec3 CenterOfMass();

    /// Takes over what the game has written to the transform.
    void ReadTransform();
    /// Writes the pose that lies `fraction` of the way from the step before to now. Every body must
    /// have read its transform first, and those above this one must have written theirs.
    void WriteTransform(float fraction);
    /// Whether it keeps its world pose when a body above it moves.
    bool HoldsItsPose() const;

    const Pose& CurrentPose();
    void Place(const Pose& pose);
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void BeginStep(float seconds);
    void EndStep();

    /// Gives Bullet's body. The link is released before that goes.
    btRigidBody& Attach(Link& link);
    void Detach(Link& link);
    /// From a point and a rotation in the object's local space to the frame of Bullet's body.
    btTransform ToNativeFrame(const Pose& local) const;

    Descendants descendants;

private:
    /// Changes the pose. What is not smooth is a jump, which is not blended over.
    void ChangePose(const Pose& pose, bool smooth);
    void ApplyMove(float seconds);
    void PushMotion(float seconds);
    void Enter(bool evenWhenIdle);
    void Leave();

    RigidBody& _owner;
    Transform& _transform;
    int _depth = 0;
    bool _isNested = false;  ///< Under another body.
    bool _isPassenger = false;

    Pose _pose;
    Pose _lastStepPose;     ///< When the last step ended.
    Pose _earlierStepPose;  ///< When the one before that ended.
    std::optional<Vec3> _nextPosition;
    std::optional<Quat> _nextRotation;
    bool _wasMoved = false;  ///< By the last step's MovePosition or MoveRotation.

    Pose _written;  ///< What the transform stands for.
    Pose _seen;     ///< What it then read as, which differs by rounding.
    std::uint32_t _seenVersion = 0;
    Vec3 _scale;

    std::unique_ptr<Occupant> _occupant;
    Pose _massFrame;  ///< Bullet's body, seen from the object.
    std::vector<Link*> _links;
    bool _isStale = true;
    bool _isDisturbed = false;
    bool _isDisplaced = false;  ///< Bullet's body is not at the pose.
};

}  // namespace engine::physics
