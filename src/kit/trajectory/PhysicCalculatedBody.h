#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/ContactListener.h"

namespace kit {

/// A collision hook that keeps quiet about what happens only in a PhysicCalculation.
class PhysicReact : public engine::Component, public engine::IContactListener {
public:
    static void Describe(engine::Type<PhysicReact>& type);

    bool IsSimulationEnabled() const { return _isSimulationEnabled; }
    /// True counts at once, false from the end of the frame.
    void SetIsSimulationEnabled(bool enabled);

protected:
    virtual void OnContactSafe(const engine::Collision& /*other*/) {}
    void OnDisable() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) final;
    engine::Routine UnmuteAtEndOfFrame();
    void Unmute();

    bool _isSimulationEnabled = false;
    engine::RoutineHandle _waiter;
};

/// While enabled, has the body on its object come through a PhysicCalculation unchanged.
class PhysicCalculatedBody : public engine::Component {
public:
    static void Describe(engine::Type<PhysicCalculatedBody>& type);

    // These go through every enabled one, in the order they were enabled.
    static void SaveAll();
    static void RestoreAll();
    static void StartSimulation();
    static void EndSimulation();

    engine::Ref<engine::RigidBody> Rb() const { return _rb; }
    bool IsSimulate() const { return _isSimulate; }

    engine::Event<> OnEndSimulate;

private:
    struct BodyData {
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 velocity;
        engine::Vec3 angularVelocity;
    };

    void OnCreate() override { _rb = GetComponent<engine::RigidBody>(); }
    void OnEnable() override;
    void OnDisable() override;
    void SetSimulate(bool simulate);

    std::vector<engine::Ref<engine::Component>> _disableBySimulation;
    std::vector<engine::Ref<PhysicReact>> _reactors;
    engine::Ref<engine::RigidBody> _rb;
    bool _isSimulate = false;
    std::optional<BodyData> _saved;
};

}  // namespace kit
