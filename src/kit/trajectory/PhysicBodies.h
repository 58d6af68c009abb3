#pragma once

#include "engine/physics/ContactListener.h"

namespace kit {

/// A body seen as its velocities and a step of its own.
class PhysicBodyBase : public engine::Component, public engine::IContactListener {
public:
    static void Describe(engine::Type<PhysicBodyBase>& type);

    virtual engine::Vec3 Velocity() const = 0;
    virtual void SetVelocity(engine::Vec3 velocity) = 0;
    virtual engine::Vec3 AngularVelocity() const = 0;
    virtual void SetAngularVelocity(engine::Vec3 velocity) = 0;
    virtual void OnEnterToWater() = 0;

    /// A step besides those of the engine.
    void PhysicStep(float deltaTime) { PhysicStepInternal(deltaTime); }

protected:
    /// Once `rb` has been looked for.
    virtual void OnAwake() {}
    virtual void PhysicStepInternal(float deltaTime) = 0;
    virtual void OnContact(const engine::Collision& /*collision*/) {}

    engine::Ref<engine::RigidBody> rb;

private:
    void OnCreate() final;
    void OnPhysicsStep() final;
    void OnCollisionEnter(const engine::Collision& collision) final { OnContact(collision); }
};

/// The rigid body on its object. Without one it stands still, and says so in the log.
class RigidbodyPhysicBodyWrapper : public PhysicBodyBase {
public:
    static void Describe(engine::Type<RigidbodyPhysicBodyWrapper>& type);

    engine::Vec3 Velocity() const override;
    void SetVelocity(engine::Vec3 velocity) override;
    engine::Vec3 AngularVelocity() const override;
    void SetAngularVelocity(engine::Vec3 velocity) override;
    void OnEnterToWater() override {}

private:
    void PhysicStepInternal(float /*deltaTime*/) override {}
    bool HasBodyFor(std::string_view access) const;
};

}  // namespace kit
