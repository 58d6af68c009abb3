#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"

namespace engine::physics {

/// Bullet's world, tuned for ragdolls and for a step whose length changes. It holds only what is
/// solid: triggers and queries work on the fixtures.
class Dynamics {
public:
    Dynamics();

    btDiscreteDynamicsWorld& World() { return _world; }
    btCollisionDispatcher& Dispatcher() { return _dispatcher; }

    void Step(float seconds);

    /// Wakes the dynamic bodies that may touch an object of this world.
    void WakeAround(const btCollisionObject& object);

private:
    /// A kinematic body's velocity is ours to set: placing one must not fling what it touches.
    class PlainWorld final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    private:
        void saveKinematicState(btScalar /*seconds*/) override {}
    };

    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    PairFilter _filter;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    PlainWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    float _lastStep = 0.0f;
};

/// A collider as a piece of an Occupant.
struct Piece {
    Ref<Collider> collider;
    std::shared_ptr<btCollisionShape> geometry;
};

/// A body or a static collider in Bullet's world, for as long as this lives. Nothing about it but
/// its motion changes: for any other change it is made anew.
class Occupant {
public:
    struct Plan {
        std::vector<Piece> pieces;  ///< One, or one for each child of the compound, or none.
        std::shared_ptr<btCollisionShape> geometry;
        btTransform pose;
        int collisionFlags = btCollisionObject::CF_STATIC_OBJECT;
        float mass = 0.0f;
        btVector3 inertia{0.0f, 0.0f, 0.0f};
    };

    Occupant(Dynamics& dynamics, Plan plan);
    ~Occupant();
    Occupant(const Occupant&) = delete;
    Occupant& operator=(const Occupant&) = delete;

    /// The collider of an object of the world that a contact point's part index stands for.
    static Ref<Collider> ColliderOf(const btCollisionObject& object, int partIndex);

    btRigidBody& Native() { return _native; }
    const btRigidBody& Native() const { return _native; }

    /// Puts it elsewhere, and wakes what it may have borne or now touches.
    void Place(const btTransform& pose);

private:
    Dynamics& _dynamics;
    Plan _plan;
    btRigidBody _native;
};

}  // namespace engine::physics
