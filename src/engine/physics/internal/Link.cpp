/*
 * Turns a character joint into a Bullet constraint and takes it out again. A step begins by trying
 * to build the constraint if there is none, so a link that cannot engage yet simply tries again in
 * the next step. Building finds both bodies, takes a rest pose if none is known, attaches to the
 * bodies and then sets the angular ranges. A step ends by comparing the load Bullet measured with
 * the breaking limits. The two body pointers may be relied on only while the constraint exists.
 */
#include "engine/physics/internal/Link.h"

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Simulation.h"

namespace engine::physics {

namespace {

// Bullet numbers the three linear axes 0 to 2 and the angular ones 3 to 5, so twist, axis 0 here,
// becomes index 3.
constexpr int kFirstAngularAxis = 3;
/// In degrees. Bullet measures three angles in turn, of which the second must stay under 90.
constexpr float kWidestMiddleSwing = 80.0f;
// Short of 180 degrees, where an angle wraps round and changes its sign.
constexpr float kWidestTurn = 175.0f;
/// Newton metres for each kilogram of the limb. Without it a ragdoll is rubbery and never rests.
constexpr float kFriction = 0.12f;

// Cuts both ways: with a widest of 175, a limit of 200 becomes 175 and one of -200 becomes -175.
// Bounciness is left as it is.
JointLimit Capped(JointLimit limit, float widest) {
    limit.limit = Clamp(limit.limit, -widest, widest);
    return limit;
}

// Gives the lower end of a symmetric swing: a limit of 40 allows -40 to 40.
JointLimit Mirrored(JointLimit limit) {
    limit.limit = -limit.limit;
    return limit;
}

}  // namespace

void Link::TakeRestPose() {
    const Transform& own = _joint.GetTransform();
    // Cleared before the check, so a collapsed object is left without a rest pose and Engage asks
    // for one again.
    _restAxes.reset();
    if (IsCollapsed(own.Scale())) {
        return;
    }
    // The joint's frame in the world. It stays there when no body is connected; otherwise it is
    // carried into that body's space, so that it follows the body.
    Pose rest{own.PointToWorld(_settings.anchor), own.Rotation() * Axes()};
    if (_settings.connectedBody) {
        const Transform& connected = _settings.connectedBody->GetTransform();
        rest = {connected.PointToLocal(rest.position),
                glm::conjugate(connected.Rotation()) * rest.rotation};
    }
    _restAxes = rest.rotation;
    if (_settings.autoConfigureConnectedAnchor) {
        _settings.connectedAnchor = rest.position;
    }
}

void Link::BeginStep() {
    if (!_constraint) {
        Engage();
    }
}

void Link::EndStep() {
    // Feedback is set only when a threshold is finite, and without it the load means nothing. An
    // infinite threshold cannot be exceeded, so a joint may break by torque alone.
    if (_constraint && _constraint->getJointFeedback() != nullptr &&
        (_load.m_appliedForceBodyA.length() > _settings.breakForce ||
         _load.m_appliedTorqueBodyA.length() > _settings.breakTorque)) {
        // The constraint goes before the joint does, and the flag keeps Engage from building it
        // again.
        Release();
        Destroy(_joint);
        _isBroken = true;
    }
}

// Needs _own to be set. A null _connected stands for the world, which does not count as dynamic.
bool Link::HasDynamicBody() const {
    return !_own->Owner().IsKinematic() ||
           (_connected != nullptr && !_connected->Owner().IsKinematic());
}

void Link::Wake() {
    _constraint->getRigidBodyA().activate();
    _constraint->getRigidBodyB().activate();
}

void Link::Release() {
    if (!_constraint) {
        return;
    }
    // Waking reads the bodies from the constraint, so it comes before the reset. The world holds a
    // plain pointer, so it must let go before the constraint is destroyed.
    Wake();
    Simulation::Get().GetDynamics().World().removeConstraint(_constraint.get());
    _constraint.reset();
    _own->Detach(*this);
    if (_connected != nullptr) {
        _connected->Detach(*this);
    }
}

void Link::Engage() {
    if (!_ownBody) {
        _ownBody = _joint.GetComponent<RigidBody>();
    }
    _own = Body::Of(_ownBody);
    _connected = Body::Of(_settings.connectedBody);
    // Only a reference that was never set means the world. One that names a body for which
    // Body::Of gives null leaves the joint unengaged.
    const bool toWorld = _settings.connectedBody.GetIdentity() == Identity{};
    // The null test on _own must stand before HasDynamicBody, which dereferences it.
    if (_isBroken || _own == nullptr || _own == _connected || (_connected == nullptr && !toWorld) ||
        !HasDynamicBody()) {
        return;
    }
    const auto isThere = [](Body& body) {
        body.TakePart();
        return !body.IsCollapsed();
    };
    if (!isThere(*_own) || !(toWorld || isThere(*_connected))) {
        return;
    }
    // A known rest pose is kept when a link engages again, so the angles do not start to count
    // from whatever pose the limb has then.
    if (!_restAxes) {
        TakeRestPose();
    }

    // Attaching settles a body's frame, so it comes first.
    btRigidBody& own = _own->Attach(*this);
    btRigidBody& connected =
        toWorld ? btTypedConstraint::getFixedBody() : _connected->Attach(*this);
    const Pose rest{_settings.connectedAnchor, _restAxes.value_or(kNoRotation)};
    Constrain(connected, toWorld ? ToBullet(rest) : _connected->ToNativeFrame(rest), own,
              _own->ToNativeFrame({_settings.anchor, Axes()}));
    Wake();
}

void Link::Constrain(btRigidBody& connected, const btTransform& connectedFrame, btRigidBody& own,
                     const btTransform& ownFrame) {
    // The narrower swing takes the middle place, where the tighter cap costs least. With swings of
    // 100 and 60, the second is the middle one and both stay whole; with 100 and 90, the 90 is cut
    // to 80.
    const bool firstIsMiddle = _settings.swing1Limit.limit <= _settings.swing2Limit.limit;
    // The limb comes first: the angles then have the sign of AngleAxis.
    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        own, connected, ownFrame, connectedFrame, firstIsMiddle ? RO_XYZ : RO_XZY);

    const auto swing = [&](int axis, const JointLimit& limit, bool isMiddle) {
        const JointLimit capped = Capped(limit, isMiddle ? kWidestMiddleSwing : kWidestTurn);
        SetRange(axis, Mirrored(capped), capped);
    };
    SetRange(0, Capped(_settings.lowTwistLimit, kWidestTurn),
             Capped(_settings.highTwistLimit, kWidestTurn));
    swing(1, _settings.swing1Limit, firstIsMiddle);
    swing(2, _settings.swing2Limit, !firstIsMiddle);

    if (std::isfinite(_settings.breakForce) || std::isfinite(_settings.breakTorque)) {
        _load = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        _constraint->setJointFeedback(&_load);
    }
    Simulation::Get().GetDynamics().World().addConstraint(_constraint.get(),
                                                          !_settings.enableCollision);
}

void Link::SetRange(int axis, const JointLimit& low, const JointLimit& high) {
    const int index = kFirstAngularAxis + axis;
    _constraint->setLimit(index, low.limit * kDegreesToRadians, high.limit * kDegreesToRadians);
    _constraint->setBounce(index, std::max(low.bounciness, high.bounciness));
    // A weak motor that wants to stand still is friction.
    _constraint->enableMotor(index, low.limit < high.limit);
    _constraint->setMaxMotorForce(index, kFriction * _ownBody->Mass());
}

// The twist axis is kept and the swing axis is bent square to it; their cross product completes a
// right-handed frame. A swing axis that is zero or parallel to the twist gives no plane, so the
// shortest turn from right to the twist axis serves instead.
Quat Link::Axes() const {
    const Vec3 twist = Normalized(_settings.axis);
    const Vec3 swing = Normalized(ProjectOnPlane(_settings.swingAxis, twist));
    if (twist == kZero || swing == kZero) {
        return FromToRotation(kRight, twist == kZero ? kRight : twist);
    }
    return glm::quat_cast(glm::mat3(twist, swing, glm::cross(twist, swing)));
}

}  // namespace engine::physics
