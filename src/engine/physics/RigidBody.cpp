/*
 * Holds a body's settings and motion as the game sees them, while a physics::Body, present from
 * OnEnable to OnDisable, represents it in the simulation. Setters store the value here and then
 * tell that body: a changed setting invalidates it, a changed velocity or force disturbs it.
 * Without one, poses go straight to the transform.
 */
#include "engine/physics/RigidBody.h"

#include <utility>

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Fixture.h"

namespace engine {

namespace {

/// The colliders below a body that comes or goes may now belong to another.
void ReattachColliders(const RigidBody& body) {
    for (const Ref<Collider>& collider :
         body.GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider->IsActiveAndEnabled()) {
            physics::Fixture::Of(*collider).Reattach();
        }
    }
}

/// One value that is no number would spread to every body that is joined to this one or touches it.
Vec3 Checked(Vec3 value) {
    // One test covers all three: an infinity or NaN in any of them carries through the sum, and
    // opposite infinities add up to NaN.
    if (!std::isfinite(value.x + value.y + value.z)) {
        throw std::invalid_argument("a body was given a vector that is not finite");
    }
    return value;
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::_mass, &RigidBody::SettingsChanged);
    type.Field("drag", &RigidBody::_drag, &RigidBody::SettingsChanged);
    type.Field("angularDrag", &RigidBody::_angularDrag, &RigidBody::SettingsChanged);
    type.Field("useGravity", &RigidBody::_useGravity, &RigidBody::SettingsChanged);
    type.Field("kinematic", &RigidBody::_kinematic, &RigidBody::SettingsChanged);
    type.Field("constraints", &RigidBody::_constraints, &RigidBody::SettingsChanged);
    // Needs no callback, as the body looks at this flag whenever it writes the transform.
    type.Field("interpolate", &RigidBody::_interpolate);
    type.Operation("SetMass", &RigidBody::SetMass);
    type.Operation("SetDrag", &RigidBody::SetDrag);
    type.Operation("SetAngularDrag", &RigidBody::SetAngularDrag);
    type.Operation("SetUseGravity", &RigidBody::SetUseGravity);
    type.Operation("SetKinematic", &RigidBody::SetKinematic);
    type.Operation("SetConstraints", &RigidBody::SetConstraints);
    type.Operation("SetPosition", &RigidBody::SetPosition);
    type.Operation("SetRotation", &RigidBody::SetRotation);
    type.Operation("SetVelocity", &RigidBody::SetVelocity);
    type.Operation("SetAngularVelocity", &RigidBody::SetAngularVelocity);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

template <class Value>
void RigidBody::Change(Value& setting, Value value) {
    // Setting the same value again must not cost a rebuild of the native body.
    if (std::exchange(setting, value) != value) {
        SettingsChanged();
    }
}

void RigidBody::SetMass(float mass) {
    Change(_mass, mass);
}

void RigidBody::SetDrag(float drag) {
    Change(_drag, drag);
}

void RigidBody::SetAngularDrag(float drag) {
    Change(_angularDrag, drag);
}

void RigidBody::SetUseGravity(bool useGravity) {
    Change(_useGravity, useGravity);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic != _kinematic) {
        // Clears the velocities and also what is owed, so that no earlier force acts after the
        // switch.
        Stop();
        Change(_kinematic, kinematic);
    }
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
    Change(_constraints, constraints);
}

Vec3 RigidBody::Position() const {
    return _body ? _body->CurrentPose().position : GetTransform().Position();
}

Quat RigidBody::Rotation() const {
    return _body ? _body->CurrentPose().rotation : GetTransform().Rotation();
}

void RigidBody::SetPosition(Vec3 position) {
    if (_body) {
        // Rotation() first takes in what the game wrote to the transform, so a turn made just
        // before is kept.
        _body->Place({Checked(position), Rotation()});
    } else {
        GetTransform().SetPosition(position);
    }
}

void RigidBody::SetRotation(Quat rotation) {
    if (_body) {
        _body->Place({Position(), glm::normalize(rotation)});
    } else {
        GetTransform().SetRotation(rotation);
    }
}

void RigidBody::MovePosition(Vec3 position) {
    if (_body) {
        _body->MovePosition(Checked(position));
    } else {
        SetPosition(position);
    }
}

void RigidBody::MoveRotation(Quat rotation) {
    if (_body) {
        _body->MoveRotation(glm::normalize(rotation));
    } else {
        SetRotation(rotation);
    }
}

Vec3 RigidBody::CenterOfMass() const {
    return _body ? _body->CenterOfMass() : kZero;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    Push(_velocity, velocity);
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    Push(_angularVelocity, velocity);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    const bool countsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    Vec3& owed = lasts ? _acceleration : _velocityChange;
    Push(owed, owed + (countsMass ? force / std::max(_mass, physics::kLeastMass) : force));
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
    // Measured from the centre of mass in the world, not from the body's position.
    const Vec3 offset = Position() + Rotation() * CenterOfMass() - center;
    // At 1 m from the centre with a radius of 4 the share is 0.75; from 4 m on nothing is left.
    const float share = radius > 0.0f ? 1.0f - glm::length(offset) / radius : 1.0f;
    if (share > 0.0f) {
        const Vec3 away = Normalized(offset);
        // A body exactly at the centre has no direction away from it and is pushed up.
        AddForce((away == kZero ? kUp : away) * force * share, mode);
    }
}

bool RigidBody::IsSleeping() const {
    return _body && _body->IsSleeping();
}

void RigidBody::OnEnable() {
    // The body must exist before the colliders look for the one they belong to.
    _body = std::make_unique<physics::Body>(*this);
    ReattachColliders(*this);
}

void RigidBody::OnDisable() {
    _body.reset();
    Stop();
    // If the object is still active, only this component went, and the colliders live on with
    // another body or none.
    if (GetObject().IsActive()) {
        ReattachColliders(*this);
    }
}

void RigidBody::OnHierarchyChanged() {
    if (_body) {
        _body->FindPlaceInTree();
    }
}

void RigidBody::Push(Vec3& motion, Vec3 value) {
    // A kinematic body drops the value before it is even checked. Otherwise it is stored with or
    // without a body, so a velocity set while there is none is there when one enters the
    // simulation. A bad value throws before anything is stored.
    if (!_kinematic && std::exchange(motion, Checked(value)) != value && _body) {
        _body->Disturb();
    }
}

void RigidBody::SettingsChanged() {
    if (_body) {
        _body->Invalidate();
    }
}

void RigidBody::Stop() {
    // Written directly, since Push would refuse this on a kinematic body and wake a dynamic one.
    _velocity = _angularVelocity = _acceleration = _velocityChange = kZero;
}

}  // namespace engine
