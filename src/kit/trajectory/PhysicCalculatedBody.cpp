/*
 * Lets bodies go through a rehearsal of the physics and come back as they were. Enabled bodies
 * enter themselves in one shared list, which the four static passes walk. A rehearsal calls
 * SaveAll and StartSimulation, steps the scene, then calls RestoreAll and EndSimulation.
 * SetSimulate passes the state on to the listed components and to the PhysicReact hooks, which
 * drop collisions while their flag is set.
 */
#include "kit/trajectory/PhysicCalculatedBody.h"

#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace kit {

namespace {

using BodyList = std::vector<engine::Ref<PhysicCalculatedBody>>;

// Filled by OnEnable and emptied by OnDisable, so its order is that of enabling.
engine::Global<BodyList> savedBodies;

/// Walks a copy, since a visit may enable or disable bodies. One that fails spares the others.
template <class Visit>
void ForEachBody(Visit visit) {
    for (const engine::Ref<PhysicCalculatedBody>& body : BodyList(*savedBodies)) {
        // An earlier visit may have destroyed a body that the copy still lists.
        if (body) {
            engine::Guarded(body.Get(), [&] { visit(*body); });
        }
    }
}

}  // namespace

void PhysicReact::Describe(engine::Type<PhysicReact>& type) {
    type.Namespace("Misc.Trajectory.Physic");
    type.Field("isSimulationEnabled", &PhysicReact::_isSimulationEnabled);
    type.Operation("SetIsSimulationEnabled", &PhysicReact::SetIsSimulationEnabled);
}

void PhysicReact::SetIsSimulationEnabled(bool enabled) {
    // Drops a wait left from an earlier false. Without this, false and then true within one frame
    // would let the old wait lift the new mute at the end of that frame.
    std::exchange(_waiter, {}).Stop();
    if (enabled) {
        _isSimulationEnabled = true;
    } else if (GetObject().IsActive()) {
        // Contacts that arrive later in this frame are still kept quiet.
        _waiter = StartRoutine(UnmuteAtEndOfFrame());
    } else {
        // Deactivation ends waits, so an inactive object is not given one and its hook is unmuted
        // at once.
        Unmute();
    }
}

void PhysicReact::OnDisable() {
    // Deactivation ends the wait, which would leave the hook muted for good.
    if (_waiter) {
        Unmute();
    }
}

void PhysicReact::OnCollisionEnter(const engine::Collision& collision) {
    if (!_isSimulationEnabled) {
        OnContactSafe(collision);
    }
}

engine::Routine PhysicReact::UnmuteAtEndOfFrame() {
    co_await engine::EndOfFrame();
    Unmute();
}

void PhysicReact::Unmute() {
    _isSimulationEnabled = false;
    // Empties the handle too, since OnDisable takes a set handle to mean that an unmute is still
    // due.
    std::exchange(_waiter, {}).Stop();
}

void PhysicCalculatedBody::Describe(engine::Type<PhysicCalculatedBody>& type) {
    type.Namespace("Misc.Trajectory.Physic");
    type.Field("_disableBySimulation", &PhysicCalculatedBody::_disableBySimulation);
    type.Field("_reactors", &PhysicCalculatedBody::_reactors);
}

void PhysicCalculatedBody::SaveAll() {
    ForEachBody([](PhysicCalculatedBody& body) {
        // From the body, since between steps the transform lags behind it.
        if (const engine::Ref<engine::RigidBody> rb = body._rb) {
            body._saved = {rb->Position(), rb->Rotation(), rb->Velocity(), rb->AngularVelocity()};
        }
    });
}

void PhysicCalculatedBody::RestoreAll() {
    ForEachBody([](PhysicCalculatedBody& body) {
        // Takes the state out, so that one save is restored at most once. A body enabled after
        // SaveAll has no state and is left where it is.
        const std::optional<BodyData> saved = std::exchange(body._saved, std::nullopt);
        if (saved && body._rb) {
            body._rb->SetPosition(saved->position);
            body._rb->SetRotation(saved->rotation);
            body._rb->SetVelocity(saved->velocity);
            body._rb->SetAngularVelocity(saved->angularVelocity);
        }
    });
}

void PhysicCalculatedBody::StartSimulation() {
    ForEachBody([](PhysicCalculatedBody& body) { body.SetSimulate(true); });
}

void PhysicCalculatedBody::EndSimulation() {
    ForEachBody([](PhysicCalculatedBody& body) {
        // Comes before the event, so listeners find this body's IsSimulate false. Bodies further
        // down the list are still simulating at that moment.
        body.SetSimulate(false);
        body.OnEndSimulate.Invoke();
    });
}

void PhysicCalculatedBody::OnEnable() {
    // A state saved before the body was disabled must not be restored now.
    _saved.reset();
    savedBodies->emplace_back(this);
}

void PhysicCalculatedBody::OnDisable() {
    std::erase(*savedBodies, engine::Ref(this));
}

void PhysicCalculatedBody::SetSimulate(bool simulate) {
    _isSimulate = simulate;
    for (const engine::Ref<engine::Component>& component : _disableBySimulation) {
        component->SetEnabled(!simulate);
    }
    for (const engine::Ref<PhysicReact>& reactor : _reactors) {
        reactor->SetIsSimulationEnabled(simulate);
    }
}

}  // namespace kit
