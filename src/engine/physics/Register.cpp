/*
 * Makes the physics types known to the registry and hooks physics into the frame. Transforms show
 * the stepped poses from the input moment on, the simulation advances in its own moment, and
 * afterwards the blended poses are shown and presses reported.
 */
#include "engine/Register.h"

#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

using physics::Simulation;

void ShowSteppedPoses() {
    Simulation::Get().ShowPoses(1.0f);
}

// When the game steps by hand, the frame's step fraction says nothing about its steps, so the last
// pose is shown whole.
void ShowBlendedPoses() {
    Simulation::Get().ShowPoses(Physics::StepsAutomatically() ? Time::StepFraction() : 1.0f);
}

void Simulate() {
    if (Physics::StepsAutomatically()) {
        Physics::Step(Time::Delta());
    }
}

void ReportPress() {
    if (!Input::IsMousePressed() || !Camera::Main()) {
        return;
    }
    // The listeners are gathered before the first call, because a callback may destroy colliders
    // or other listeners. Hence also the test of each reference just before its turn.
    std::vector<Ref<IPressListener>> listeners;
    if (const auto hit = Physics::CastRay(Camera::Main()->ScreenRay(Input::MousePosition()))) {
        physics::ListListeners(*hit->collider, listeners);
    }
    for (const Ref<IPressListener>& listener : listeners) {
        if (listener) {
            Guarded(listener.As<Managed>().Get(), [&] { listener->OnPressed(); });
        }
    }
}

}  // namespace

void RegisterPhysics(Registry& registry) {
    registry.Add<PhysicsSettings>();
    registry.Add<PhysicsMaterial>();

    registry.Add<RigidBody>();
    registry.Add<CharacterJoint>();

    registry.Add<Collider>();
    registry.Add<BoxCollider>();
    registry.Add<SphereCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<MeshCollider>();
    registry.Add<CharacterController>();

    RunAt(Moment::Input, &ShowSteppedPoses);
    RunAt(Moment::Simulate, &Simulate);
    RunAt(Moment::AfterPhysics, &ShowBlendedPoses);
    RunAt(Moment::AfterPhysics, &ReportPress);
}

}  // namespace engine
