/*
 * Keeps a rigid body's pose in agreement between its transform and Bullet, with _pose as the
 * authority. ReadTransform takes in what the game wrote, and WriteTransform shows the pose or a
 * blend of the last two steps. BeginStep applies queued moves, rebuilds a stale native body and
 * hands over motion; EndStep reads the result back. Changes in between mostly set flags that
 * BeginStep acts on. The native body sits at the mass frame, so poses are converted through
 * _massFrame on the way in and out.
 */
#include "engine/physics/internal/Body.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/Fixture.h"
#include "engine/physics/internal/Link.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/time/Time.h"

namespace engine::physics {

namespace {

/// About every axis a body is at least as hard to turn as if its mass lay this many metres out.
/// A forearm's true inertia about its length is too small for the solver to hold it steady.
constexpr float kLeastGyrationRadius = 0.14f;
/// In rad/s. Faster limbs outrun their joints.
constexpr float kTopSpin = 20.0f;

/// 1 for each of three axes that is free, starting with the flag of x.
Vec3 FreeAxes(BodyConstraints constraints, BodyConstraints x) {
    // Dividing shifts the flag of x down to bit 0: FreezeRotationY, 32, over 16 is 2, which gives
    // (1, 0, 1).
    const int frozen = static_cast<int>(constraints) / static_cast<int>(x);
    return Vec3((frozen & 1) == 0, (frozen & 2) == 0, (frozen & 4) == 0);
}

/// The share that Bullet takes off in a second, for a rate of decay.
float Damping(float drag) {
    // Bullet keeps pow(1 - damping, seconds) of the speed, which makes this exp(-drag * seconds).
    // A drag of 1 gives 0.632, leaving 0.368 after a second.
    return 1.0f - std::exp(-Clamp(drag, 0.0f, 16.0f));
}

/// The axis of a rotation, as long as its angle in radians.
Vec3 RotationVector(Quat rotation) {
    // A quaternion and its negative are the same rotation; the sign picks the shorter way round. A
    // quarter turn about y gives (0, 1.571, 0).
    const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * Sign(rotation.w);
    return Normalized(axis) * 2.0f * std::atan2(glm::length(axis), std::abs(rotation.w));
}

std::vector<Fixture*> SolidsOf(RigidBody& body) {
    std::vector<Fixture*> solids;
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>()) {
        Fixture& fixture = Fixture::Of(*collider);
        // Colliders below a nested body are found too, but are attached to that one.
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger() &&
            fixture.AttachedBody() == Ref(body) && fixture.Locate()) {
            solids.push_back(&fixture);
        }
    }
    return solids;
}

/// A lone solid's own frame, which spares a compound; else the solids' centre, weighted by bulk.
Pose MassFrameOf(const std::vector<Fixture*>& solids) {
    if (solids.size() == 1) {
        return solids.front()->PoseInBody();
    }
    // A bulk of 1 at x = 0 and one of 3 at x = 4 put the centre at x = 3. Bulk is the volume of
    // the box around the solid in its own axes.
    Vec3 sum;
    float total = 0.0f;
    for (const Fixture* solid : solids) {
        const Vec3 size = Solid{solid->GetSolid().geometry}.WorldBounds().Size();
        const float bulk = size.x * size.y * size.z;
        sum += solid->PoseInBody().position * bulk;
        total += bulk;
    }
    return {total > 0.0f ? sum / total : kZero};
}

// The frame must be the one MassFrameOf gave for the same solids, since a lone shape is used
// without any offset.
std::shared_ptr<btCollisionShape> Combine(const std::vector<Fixture*>& solids, const Pose& frame) {
    if (solids.empty()) {
        return std::make_shared<btEmptyShape>();
    }
    if (solids.size() == 1) {
        return solids.front()->GetShape().geometry;
    }
    auto compound = std::make_shared<btCompoundShape>();
    // The compound keeps bare pointers to its children. Enter passes their owners along in the
    // plan's pieces.
    for (const Fixture* solid : solids) {
        compound->addChildShape(ToBullet(frame.Inverse() * solid->PoseInBody()),
                                solid->GetShape().geometry.get());
    }
    return compound;
}

Pose Blend(const Pose& from, const Pose& to, float fraction) {
    // Returns the pose itself, free of rounding, so that WriteTransform can compare it exactly
    // with what it wrote.
    if (fraction >= 1.0f || from == to) {
        return to;
    }
    return {Lerp(from.position, to.position, fraction), Lerp(from.rotation, to.rotation, fraction)};
}

}  // namespace

Body::Body(RigidBody& owner)
    : _owner(owner),
      _transform(owner.GetTransform()),
      _pose(Pose::Of(_transform)),
      _lastStepPose(_pose),
      _earlierStepPose(_pose),
      _written(_pose),
      _seen(_pose),
      _seenVersion(_transform.PoseVersion()),
      _scale(_transform.Scale()) {
    FindPlaceInTree();
    Simulation::Get().Add(*this);
}

Body::~Body() {
    Leave();
    Simulation::Get().Remove(*this);
}

void Body::FindPlaceInTree() {
    TakePart();
    const Ref<Transform> parent = _transform.Parent();
    // The search starts at the parent, or the body would find itself.
    _isNested = parent && parent->GetComponentInParent<RigidBody>();
    _depth = 0;
    for (Ref<Transform> above = parent; above; above = above->Parent()) {
        ++_depth;
    }
    Simulation::Get().BodyOrderChanged();
}

void Body::Invalidate() {
    TakePart();
    _isStale = true;
}

void Body::TakePart() {
    // The flag is cleared first, because ReadTransform may call Invalidate, which comes back here.
    if (std::exchange(_isPassenger, false)) {
        ReadTransform();
    }
}

bool Body::IsSleeping() const {
    // Changes that wait for the next step count as being awake.
    return _occupant && !_owner._kinematic && !_isStale && !_isDisturbed &&
           !_occupant->Native().isActive();
}

Vec3 Body::CenterOfMass() {
    return MassFrameOf(SolidsOf(_owner)).position;
}

void Body::ReadTransform() {
    if (_seenVersion == _transform.PoseVersion()) {
        return;
    }
    _seenVersion = _transform.PoseVersion();
    const Pose before = std::exchange(_seen, Pose::Of(_transform));
    _wasMoved = false;  // The game has taken it in hand again, as when it resets a ragdoll.
    // Asked with the old scale, and again below with the new one.
    const bool wasCollapsed = IsCollapsed();
    if (std::exchange(_scale, _transform.Scale()) != _transform.Scale()) {
        Invalidate();
    }

    // The transform may hold a blend, so only the half that was written says where the body is.
    const bool takeAll = wasCollapsed || IsCollapsed();
    Pose pose = _pose;
    // Say the body is at x = 10 and the transform shows a blend at 9.6. If the game only turns it,
    // the position seen is still 9.6, and the body stays at 10 instead of slipping back.
    if (takeAll || _seen.position != before.position) {
        pose.position = _written.position = _seen.position;
    }
    if (takeAll || _seen.rotation != before.rotation) {
        pose.rotation = _written.rotation = _seen.rotation;
    }
    // A nested body is already carried smoothly by the one above it.
    ChangePose(pose, Time::InPhysicsStep() && !_isNested && !takeAll);
    // Coming from or going to a zero scale, there is no earlier pose worth blending from.
    if (takeAll) {
        _earlierStepPose = _lastStepPose = _pose;
    }
}

void Body::WriteTransform(float fraction) {
    const Pose wanted = _owner._interpolate ? Blend(_earlierStepPose, _pose, fraction) : _pose;
    // An unchanged pose is still written again if the transform moved meanwhile and this body does
    // not follow its parents.
    if (wanted == _written && (!HoldsItsPose() || _seenVersion == _transform.PoseVersion())) {
        return;
    }
    _transform.SetPose(wanted.position, wanted.rotation);
    _written = wanted;
    // Read back from the transform, so that this write, with whatever rounding it had, is not
    // taken for one by the game.
    _seen = Pose::Of(_transform);
    _seenVersion = _transform.PoseVersion();
}

// Tells whether the body keeps its place in the world when a transform above it moves. A kinematic
// body that was not moved and has no dynamic body on its links rides along.
bool Body::HoldsItsPose() const {
    const bool isJointed = std::ranges::any_of(_links, &Link::HasDynamicBody);
    return (!_owner._kinematic || _wasMoved || isJointed) && !IsCollapsed();
}

const Pose& Body::CurrentPose() {
    ReadTransform();
    return _pose;
}

void Body::Place(const Pose& pose) {
    TakePart();
    Simulation::Get().KeepingNestedBodies(*this, [&] {
        ChangePose(pose, Time::InPhysicsStep());
        // A fraction of 1 shows the new pose at once, without a blend.
        WriteTransform(1.0f);
    });
}

void Body::MovePosition(Vec3 position) {
    TakePart();
    // Only kept for ApplyMove; a second call before the step replaces the first.
    _nextPosition = position;
}

void Body::MoveRotation(Quat rotation) {
    TakePart();
    _nextRotation = rotation;
}

void Body::ChangePose(const Pose& pose, bool smooth) {
    if (pose == _pose) {
        return;
    }
    // A longer move is a jump: blending it would sweep the body across the gap. The stored poses
    // are then overwritten, but only for the half that changed, so a sudden turn leaves the motion
    // smooth.
    smooth = smooth && glm::distance(pose.position, _pose.position) <= kLongestStride;
    if (!smooth && pose.position != _pose.position) {
        _earlierStepPose.position = _lastStepPose.position = pose.position;
    }
    if (!smooth && pose.rotation != _pose.rotation) {
        _earlierStepPose.rotation = _lastStepPose.rotation = pose.rotation;
    }
    _pose = pose;
    _isDisplaced = true;
}

// The move comes first, so that a rebuilt body enters at its new pose, and motion comes last, as a
// new native body has none yet. What was owed is cleared even if there was no native body to
// receive it.
void Body::BeginStep(float seconds) {
    ApplyMove(seconds);
    if (_isStale) {
        Leave();
        Enter(false);
        _isStale = false;  // Last, for the colliders may find on the way that they have changed.
    }
    if (_occupant) {
        PushMotion(seconds);
    }
    _owner._acceleration = _owner._velocityChange = kZero;
    _isDisplaced = _isDisturbed = false;
}

void Body::ApplyMove(float seconds) {
    _wasMoved = _nextPosition || _nextRotation;
    const Pose from = _pose;
    if (_wasMoved) {
        ChangePose({_nextPosition.value_or(from.position), _nextRotation.value_or(from.rotation)},
                   true);
        _nextPosition.reset();
        _nextRotation.reset();
    }
    if (_owner._kinematic) {
        // From x = 1 to 1.1 in 0.02 s is 5 m/s. Without a queued move both velocities are zero,
        // even if the body was placed elsewhere.
        _owner._velocity = (_pose.position - from.position) / seconds;
        _owner._angularVelocity =
            _wasMoved ? RotationVector(_pose.rotation * glm::conjugate(from.rotation)) / seconds
                      : kZero;
    }
}

void Body::PushMotion(float seconds) {
    btRigidBody& native = _occupant->Native();
    if (_isDisplaced) {
        _occupant->Place(ToBullet(_pose * _massFrame));
        for (Link* link : _links) {
            link->Wake();
        }
    }
    if (_owner._kinematic) {
        // Awake, it keeps all that it touches awake.
        native.forceActivationState(_isDisplaced ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // Bullet wants the velocity of the mass centre, which also circles the body's position.
        // Spinning at 2 rad/s about y with the centre 1 m out along x adds 2 m/s towards -z.
        const Vec3 arm = _pose.rotation * _massFrame.position;
        native.setLinearVelocity(
            ToBullet(_owner._velocity + glm::cross(_owner._angularVelocity, arm)));
        native.setAngularVelocity(ToBullet(_owner._angularVelocity));
    } else if (_isDisturbed) {
        // A body that nothing disturbed is left alone, and so can fall asleep. The factors clear
        // velocity along frozen axes.
        const Vec3 gained = _owner._velocityChange + _owner._acceleration * seconds;
        native.setLinearVelocity(ToBullet(_owner._velocity + gained) * native.getLinearFactor());
        native.setAngularVelocity(ToBullet(ClampLength(_owner._angularVelocity, kTopSpin)) *
                                  native.getAngularFactor());
        // Bullet does not move a sleeping body, whatever its velocity.
        native.activate();
    }
}

void Body::EndStep() {
    if (_occupant && !_owner._kinematic) {
        const btRigidBody& native = _occupant->Native();
        _owner._velocity = FromBullet(native.getLinearVelocity());
        _owner._angularVelocity = FromBullet(native.getAngularVelocity());
        // Reading a pose back rounds it, which would make what stands still creep.
        if (native.isActive() && _owner._constraints != BodyConstraints::FreezeAll) {
            const Pose reached = FromBullet(native.getWorldTransform()) * _massFrame.Inverse();
            _pose.position = reached.position;
            // With all rotation frozen, the old one is kept exactly.
            if (!HasFlags(_owner._constraints, BodyConstraints::FreezeRotation)) {
                _pose.rotation = reached.rotation;
            }
        }
        // Spin above the limit marks the body, so that the next PushMotion cuts it down: 25 rad/s
        // becomes 20.
        _isDisturbed = SqrLength(_owner._angularVelocity) > kTopSpin * kTopSpin;
    }
    _earlierStepPose = std::exchange(_lastStepPose, _pose);
    // A nested body with no native one, at rest and already written, can be left to its parents.
    // TakePart ends this and catches up with the transform.
    _isPassenger = _isNested && !_occupant && !_isStale && !_wasMoved && !IsCollapsed() &&
                   _earlierStepPose == _pose && _written == _pose;
}

btRigidBody& Body::Attach(Link& link) {
    // A link needs a native body, even on a kinematic body without solids, which BeginStep leaves
    // out.
    if (!_occupant) {
        Enter(true);
    }
    _links.push_back(&link);
    return _occupant->Native();
}

void Body::Detach(Link& link) {
    std::erase(_links, &link);
}

btTransform Body::ToNativeFrame(const Pose& local) const {
    // Native shapes sit in unscaled space. With a scale of 2 and the mass centre at x = 0.25, a
    // local x of 0.5 becomes 1 and then 0.75.
    return ToBullet(_massFrame.Inverse() * Pose{local.position * _scale, local.rotation});
}

void Body::Enter(bool evenWhenIdle) {
    const std::vector<Fixture*> solids = SolidsOf(_owner);
    if (IsCollapsed() || (_owner._kinematic && solids.empty() && !evenWhenIdle)) {
        return;
    }
    _massFrame = MassFrameOf(solids);
    Occupant::Plan plan{.geometry = Combine(solids, _massFrame),
                        .pose = ToBullet(_pose * _massFrame),
                        .collisionFlags = btCollisionObject::CF_KINEMATIC_OBJECT};
    for (const Fixture* solid : solids) {
        plan.pieces.push_back({solid->GetCollider(), solid->GetShape().geometry});
    }
    if (!_owner._kinematic) {
        plan.collisionFlags = btCollisionObject::CF_DYNAMIC_OBJECT;
        plan.mass = std::max(_owner._mass, kLeastMass);
        // An empty shape has no inertia to offer; the floor below then supplies it.
        if (!solids.empty()) {
            plan.geometry->calculateLocalInertia(plan.mass, plan.inertia);
        }
        // Raises each axis on its own: a mass of 2 gets at least 2 * 0.14², about 0.039.
        plan.inertia.setMax(ToBullet(kOne * plan.mass * btPow(kLeastGyrationRadius, 2.0f)));
    }
    _occupant = std::make_unique<Occupant>(Simulation::Get().GetDynamics(), std::move(plan));

    btRigidBody& native = _occupant->Native();
    const BodyConstraints frozen = _owner._constraints;
    native.setLinearFactor(ToBullet(FreeAxes(frozen, BodyConstraints::FreezePositionX)));
    native.setAngularFactor(ToBullet(FreeAxes(frozen, BodyConstraints::FreezeRotationX)));
    native.setDamping(Damping(_owner._drag), Damping(_owner._angularDrag));
    native.setGravity(ToBullet(_owner._useGravity ? PhysicsSettings::Get().gravity : kZero));
    // The new native body knows nothing of the owner's velocity until PushMotion hands it over.
    _isDisturbed = true;
}

void Body::Leave() {
    // Each Release must take its link out of _links, as Detach does, or this would not end. The
    // links go first because they hold the native body.
    while (!_links.empty()) {
        _links.back()->Release();
    }
    _occupant.reset();
}

}  // namespace engine::physics
