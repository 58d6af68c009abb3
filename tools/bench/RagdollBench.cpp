/*
 * Measures what the engine adds to the cost of simulating ragdolls, by comparing it with Bullet
 * used directly. StepYard drives either yard through the same two operations, a constructor that
 * takes the number of dummies and Step. EngineYard loads a template into a world, while BareYard
 * builds bodies and joints itself from the same table of limbs. The comparison holds only while
 * both yards agree on floor, start poses and step length, so change them together.
 */
#include <deque>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "engine/data/Assets.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Instantiate.h"
#include "support/Dummy.h"
#include "support/World.h"

// Both benchmarks drop a grid of ragdolls on a floor and time the two seconds that follow, in which
// none can have fallen asleep. Then, off the clock, they start again.

namespace {

using engine::Vec3;

constexpr int kStepsPerRound = 100;
// Has to match the frame rate that EngineYard sets: 1 / 50 = 0.02 seconds. A hundred such steps
// make up the two seconds.
constexpr float kStep = 0.02f;
constexpr float kTilt = 40.0f;

// Six dummies to a row, 3 apart, with whole division: dummy 8 starts at (6, 0.5, 3).
Vec3 StartOf(int dummy) {
    return {dummy % 6 * 3, 0.5f, dummy / 6 * 3};
}

class EngineYard {
public:
    explicit EngineYard(int dummies) {
        _world.SetFrameRate(50);
        _world.Spawn("{position: [0, -1, 0], scale: [100, 2, 100], components: [BoxCollider]}");
        _world.Write("Templates/Dummy", test::DummyTemplate());
        for (int dummy = 0; dummy < dummies; ++dummy) {
            engine::Instantiate(engine::Assets::Load<engine::Object>("Templates/Dummy"),
                                StartOf(dummy), engine::Euler(kTilt, 0.0f, 0.0f));
        }
    }

    void Step() { _world.RunFrames(); }

private:
    test::World _world;
};

/// The same bodies, joints and solver settings, with nothing around them.
class BareYard {
public:
    explicit BareYard(int dummies) {
        btContactSolverInfo& solving = _world.getSolverInfo();
        solving.m_numIterations = 12;
        solving.m_erp = 0.4f;
        solving.m_splitImpulsePenetrationThreshold = -0.01f;
        _world.setGravity({0.0f, -9.81f, 0.0f});
        _world.setForceUpdateAllAabbs(false);
        _floor.setMargin(0.0f);
        // Mass 0 makes the body static in Bullet. Half extents of 50, 1 and 50 around y = -1 put
        // the top of the floor at 0.
        AddBody(_floor, 0.0f, At({0.0f, -1.0f, 0.0f}));
        for (const test::DummyLimb& limb : test::DummyLimbs()) {
            // Bullet's capsule height leaves out the round ends, so a limb 0.5 long with radius
            // 0.1 gets 0.3. The length may be negative, as its sign gives the direction from the
            // pivot. All dummies share these shapes, which must exist before AddDummy.
            _capsules.emplace_back(limb.radius, std::abs(limb.length) - 2.0f * limb.radius);
        }
        for (int dummy = 0; dummy < dummies; ++dummy) {
            btTransform root = At(StartOf(dummy));
            root.setRotation({btVector3(1.0f, 0.0f, 0.0f), btRadians(kTilt)});
            AddDummy(root);
        }
    }

    // With no substeps allowed, Bullet advances by exactly kStep in a single step, instead of
    // collecting time towards a fixed one.
    void Step() { _world.stepSimulation(kStep, 0); }

private:
    static btTransform At(Vec3 point) {
        return btTransform(btQuaternion::getIdentity(), {point.x, point.y, point.z});
    }

    btRigidBody& AddBody(btCollisionShape& shape, float mass, const btTransform& pose) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        // Raises each component of the inertia to at least 0.0196 times the mass. For the floor
        // that is 0, so it stays static.
        inertia.setMax(btVector3(1.0f, 1.0f, 1.0f) * mass * 0.14f * 0.14f);
        btRigidBody& body = _bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(pose);
        body.setFlags(0);
        // Bullet multiplies the friction of two touching bodies, so the root on each gives 0.6 for
        // the pair.
        body.setFriction(std::sqrt(0.6f));
        body.setDamping(0.0f, 0.05f);
        _world.addRigidBody(&body);
        return body;
    }

    void AddDummy(const btTransform& root) {
        // Parents are numbered within one dummy, so this offset turns them into places in _bodies.
        // The floor is body 0: in the first dummy, parent 2 is body 3. A parent must come before
        // its children in the table.
        const std::size_t hips = _bodies.size();
        for (std::size_t index = 0; const test::DummyLimb& limb : test::DummyLimbs()) {
            btRigidBody& body = AddBody(_capsules[index++], test::kDummyLimbMass,
                                        root * At(limb.pivot + engine::kUp * limb.length / 2.0f));
            if (limb.parent < 0) {
                continue;
            }
            btRigidBody& parent = _bodies[hips + static_cast<std::size_t>(limb.parent)];
            const btTransform pivot = root * At(limb.pivot);
            // The same pivot is expressed in the frame of either body, so the joint starts without
            // any error to correct.
            auto& joint =
                _joints.emplace_back(body, parent, body.getWorldTransform().inverseTimes(pivot),
                                     parent.getWorldTransform().inverseTimes(pivot));
            // Bullet numbers the rotations of this joint 3 to 5. The shifts, 0 to 2, keep their
            // default of locked, which holds the limb to its pivot.
            for (const int axis : {3, 4, 5}) {
                const float low = axis == 3 ? limb.lowTwist : -limb.swing;
                const float high = axis == 3 ? limb.highTwist : limb.swing;
                joint.setLimit(axis, btRadians(low), btRadians(high));
                // The motor's target speed stays at 0, so it works like friction in the joint. An
                // axis without any range needs none.
                joint.enableMotor(axis, low < high);
                joint.setMaxMotorForce(axis, 0.12f * test::kDummyLimbMass);
            }
            _world.addConstraint(&joint, true);
        }
    }

    btBoxShape _floor{{50.0f, 1.0f, 50.0f}};
    // The world, the bodies and the joints keep pointers to these elements, and a deque does not
    // move them as it grows at the end.
    std::deque<btCapsuleShape> _capsules;
    std::deque<btRigidBody> _bodies;
    std::deque<btGeneric6DofSpring2Constraint> _joints;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared last, so it is destroyed first, while the bodies and the parts it points to still
    // exist.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

template <class Yard>
void StepYard(benchmark::State& state) {
    // Each round counts as 100 iterations, so the reported time is that of one step.
    while (state.KeepRunningBatch(kStepsPerRound)) {
        state.PauseTiming();
        {
            Yard yard(static_cast<int>(state.range(0)));
            state.ResumeTiming();
            for (int step = 0; step < kStepsPerRound; ++step) {
                yard.Step();
            }
            // Stops the clock before the end of the block destroys the yard. It runs again before
            // the next check of the loop.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

BENCHMARK(StepYard<EngineYard>)->Name("RagdollStep")->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepYard<BareYard>)->Name("RagdollStepBaseline")->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
