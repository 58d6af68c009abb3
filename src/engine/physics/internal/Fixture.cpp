/*
 * Keeps a collider's shape, its place in the world and its part in Bullet's world in step with its
 * transform. Version numbers show what is out of date, so an unmoved collider costs little. A
 * solid collider without a body gets a static Occupant of its own; one on a body has that body
 * made anew when its shape or its place there changes. Triggers get neither, only the pose, bounds
 * and stride that the contact search uses.
 */
#include "engine/physics/internal/Fixture.h"

#include <utility>

#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Simulation.h"

namespace engine::physics {

namespace {

/// Whether the two differ by more than the rounding of world coordinates.
bool HasShifted(const Pose& from, const Pose& to) {
    // The limits are 1 mm and about half a degree, as the dot product is the cosine of half the
    // angle. A quaternion and its negative are the same rotation, hence the absolute value.
    return SqrLength(to.position - from.position) > 1e-6f ||
           std::abs(glm::dot(from.rotation, to.rotation)) < 0.99999f;
}

}  // namespace

Fixture& Fixture::Of(const Collider& collider) {
    if (!collider._fixture) {
        // Only the first use is through a const collider, and that changes nothing of it.
        collider._fixture = std::make_unique<Fixture>(const_cast<Collider&>(collider));
    }
    return *collider._fixture;
}

Fixture::Fixture(Collider& collider)
    : _collider(collider),
      _transform(collider.GetTransform()),
      _isWalker(dynamic_cast<CharacterController*>(&collider) != nullptr) {}

Fixture::~Fixture() = default;

void Fixture::Enable() {
    // Has to precede Reattach, which does nothing while the serial is 0.
    _serial = Simulation::Get().Add(*this);
    _strideStart.reset();
    Reattach();
}

void Fixture::Disable() {
    Simulation::Get().Remove(*this);
    _serial = 0;
    Invalidate();
}

void Fixture::Reattach() {
    if (_serial == 0) {
        return;
    }
    // Reaches the body it is leaving; the second call below reaches the one it joins.
    Invalidate();
    if (const Ref<RigidBody> body = _collider.AttachedBody(); body != _body) {
        _body = body;
        _shapeIsStale = true;  // A mesh takes another form on a body.
        _listenersVersion.reset();
        Invalidate();
    }
    _layer = _collider.GetObject().Layer();
}

bool Fixture::HasListeners() {
    // The body's object is this one or above it, so its version covers both.
    const Transform& top = _body ? _body->GetTransform() : _transform;
    if (std::exchange(_listenersVersion, top.TreeVersion()) != top.TreeVersion()) {
        _hasListeners =
            _collider.GetComponent<IContactListener>() || top.GetComponent<IContactListener>();
    }
    return _hasListeners;
}

bool Fixture::Locate() {
    if (_shapeIsStale || _locatedVersion != _transform.PoseVersion()) {
        UpdateShape();
        // Set only after UpdateShape, which clears it when the shape changes.
        _locatedVersion = _transform.PoseVersion();
        const Pose pose = Pose::Of(_transform) * Pose{_shape.center};
        _solid = {_shape.geometry.get(), ToBullet(pose)};
        _bounds = _shape.geometry ? _solid.WorldBounds() : Bounds{pose.position, pose.position};
    }
    return _shape.geometry != nullptr;
}

Pose Fixture::PoseInBody() const {
    const Transform& carrier = _body->GetTransform();
    const Pose center{_shape.center};
    return &carrier == &_transform ? center
                                   : Pose::Of(carrier).Inverse() * Pose::Of(_transform) * center;
}

void Fixture::BeginStep() {
    if (!_body && _body.GetIdentity() != Identity{}) {
        Reattach();  // Its body alone was destroyed.
    }
    if (!_strideStart) {
        Locate();
        _strideStart = FromBullet(_solid.pose.getOrigin());
    }
    if (_collider.IsTrigger() || (!_shapeIsStale && _steppedVersion == _transform.PoseVersion())) {
        return;
    }
    UpdateShape();
    if (!_body) {
        UpdateStatic();
    } else if (const Pose pose = PoseInBody(); HasShifted(_steppedPoseInBody, pose)) {
        // Stored only on a real shift, so a slow drift adds up until it passes the limit.
        _steppedPoseInBody = pose;
        Invalidate();
    }
    // Comes last because Invalidate clears it; set any earlier, it would be lost and the work
    // repeated next step.
    _steppedVersion = _transform.PoseVersion();
}

Vec3 Fixture::TakeStride() {
    const Vec3 now = FromBullet(_solid.pose.getOrigin());
    const Vec3 stride = now - std::exchange(_strideStart, now).value_or(now);
    // A longer stride counts as a jump, so a collider put elsewhere touches no triggers in
    // between.
    return SqrLength(stride) > kLongestStride * kLongestStride ? kZero : stride;
}

void Fixture::UpdateShape() {
    if (!_shapeIsStale && _scale == _transform.Scale()) {
        return;
    }
    _shapeIsStale = false;
    _scale = _transform.Scale();
    _shape = IsCollapsed(_scale) ? Shape{} : _collider.MakeShape(_scale);
    _locatedVersion.reset();
    if (_serial != 0 && !_collider.IsTrigger()) {
        Invalidate();
    }
}

void Fixture::UpdateStatic() {
    if (!Locate()) {
        return;
    }
    // An occupant that is still here has the current shape, since UpdateShape drops it along with
    // an old one. Only its pose can be out of date.
    if (_static) {
        _static->Place(_solid.pose);
    } else {
        Occupant::Plan plan{{{_collider, _shape.geometry}}, _shape.geometry, _solid.pose};
        _static = std::make_unique<Occupant>(Simulation::Get().GetDynamics(), std::move(plan));
    }
}

void Fixture::Invalidate() {
    _static.reset();
    // Without this an unmoved collider would be passed over by BeginStep and never get its
    // occupant back.
    _steppedVersion.reset();
    if (Body* body = Body::Of(_body)) {
        body->Invalidate();
    }
}

}  // namespace engine::physics
