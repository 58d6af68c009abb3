#pragma once

#include <memory>
#include <optional>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/internal/Pose.h"

namespace engine::physics {

class Body;

/// The working state of a CharacterJoint. Bullet has a constraint for it only while both bodies are
/// in the simulation and one of them is dynamic.
class Link {
public:
    Link(CharacterJoint& joint, JointSettings& settings) : _joint(joint), _settings(settings) {}

    /// Takes the present pose as the one from which the angles count.
    void TakeRestPose();

    void BeginStep();
    /// Destroys the joint if the step was too much for it.
    void EndStep();

    // For the bodies of an engaged link.
    bool HasDynamicBody() const;
    void Wake();

    /// Drops the constraint; the next step makes it anew if it can.
    void Release();

private:
    void Engage();
    void Constrain(btRigidBody& connected, const btTransform& connectedFrame, btRigidBody& own,
                   const btTransform& ownFrame);
    void SetRange(int axis, const JointLimit& low, const JointLimit& high);
    /// Takes x to the twist axis and y to the swing axis.
    Quat Axes() const;

    CharacterJoint& _joint;
    JointSettings& _settings;
    Ref<RigidBody> _ownBody;
    bool _isBroken = false;
    std::optional<Quat> _restAxes;  ///< In the connected body's local space.

    // While engaged. A body releases its links before it goes.
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    Body* _own = nullptr;
    Body* _connected = nullptr;  ///< Null for the world.
    btJointFeedback _load{};
};

}  // namespace engine::physics
