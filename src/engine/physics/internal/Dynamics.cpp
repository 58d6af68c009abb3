#include "engine/physics/internal/Dynamics.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine::physics {

namespace {

constexpr int kSolverIterations = 12;
/// The rates, per second, at which errors are worked off. Bullet's own shares count per step, which
/// in slow motion would turn the same error into ten times the speed.
constexpr float kJointCorrectionRate = 20.0f;
constexpr float kContactCorrectionRate = 10.0f;
constexpr float kLargestCorrection = 0.8f;
/// A deeper overlap, in metres, is undone without giving the bodies speed.
constexpr float kDeepOverlap = 0.01f;
constexpr float kWarmStart = 0.85f;
/// A body that stays under both, in m/s and rad/s, falls asleep.
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.8f;

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

}  // namespace

Dynamics::Dynamics() {
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = kSolverIterations;
    _world.getSolverInfo().m_splitImpulsePenetrationThreshold = -kDeepOverlap;
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a,
                                               const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

void Dynamics::Step(float seconds) {
    btContactSolverInfo& solving = _world.getSolverInfo();
    solving.m_erp = std::min(kJointCorrectionRate * seconds, kLargestCorrection);
    solving.m_erp2 = std::min(kContactCorrectionRate * seconds, kLargestCorrection);
    // The impulses that held things up through a longer step are too strong for this one.
    solving.m_warmstartingFactor = kWarmStart * seconds / std::max(seconds, _lastStep);
    _lastStep = seconds;
    _world.stepSimulation(seconds, 0);
}

void Dynamics::WakeAround(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            ObjectOf(*proxy).activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    _broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                   btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           !(ObjectOf(*a).isStaticOrKinematicObject() && ObjectOf(*b).isStaticOrKinematicObject());
}

Occupant::Occupant(Dynamics& dynamics, Plan plan)
    : _dynamics(dynamics),
      _plan(std::move(plan)),
      _native(_plan.mass, nullptr, _plan.geometry.get(), _plan.inertia) {
    _native.setUserPointer(this);
    _native.setCollisionFlags(_plan.collisionFlags);
    // This also clears the gyroscopic force, which makes thin limbs wobble.
    _native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _native.setSleepingThresholds(kRestingSpeed, kRestingSpin);
    _native.setCenterOfMassTransform(_plan.pose);

    std::uint32_t group = 0;
    LayerMask meets;
    if (!_plan.pieces.empty()) {
        const Collider& first = *_plan.pieces.front().collider;
        group = 1u << first.GetObject().Layer();
        meets = PhysicsSettings::Get().LayersMeeting(first.GetObject().Layer());
        const Ref<PhysicsMaterial> material = first.SurfaceMaterial();
        const float friction = material ? material->friction : PhysicsMaterial::kDefaultFriction;
        _native.setFriction(std::sqrt(std::max(friction, 0.0f)));  // Bullet multiplies the two.
        _native.setRestitution(material ? material->bounciness : 0.0f);
    }
    _dynamics.World().addRigidBody(&_native, static_cast<int>(group), static_cast<int>(meets.bits));
    _dynamics.WakeAround(_native);
}

Occupant::~Occupant() {
    _dynamics.WakeAround(_native);
    _dynamics.World().removeRigidBody(&_native);
}

Ref<Collider> Occupant::ColliderOf(const btCollisionObject& object, int partIndex) {
    const std::vector<Piece>& pieces =
        static_cast<const Occupant*>(object.getUserPointer())->_plan.pieces;
    // With one piece the index is that of a triangle, or means nothing.
    const auto index = static_cast<std::size_t>(partIndex);
    return pieces[index < pieces.size() ? index : 0].collider;
}

void Occupant::Place(const btTransform& pose) {
    _dynamics.WakeAround(_native);
    _native.setCenterOfMassTransform(pose);
    _dynamics.World().updateSingleAabb(&_native);
    _dynamics.WakeAround(_native);
}

}  // namespace engine::physics
