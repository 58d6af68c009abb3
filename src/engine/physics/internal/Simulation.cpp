#include "engine/physics/internal/Simulation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Global.h"
#include "engine/physics/internal/Fixture.h"
#include "engine/physics/internal/Link.h"

namespace engine::physics {

namespace {
Global<Simulation> simulation;
}

Simulation& Simulation::Get() {
    return *simulation;
}

std::uint64_t Simulation::Add(Fixture& fixture) {
    _fixtures.push_back(&fixture);
    return ++_lastSerial;
}

void Simulation::Step(float seconds) {
    if (_isReporting) {
        throw std::logic_error("physics cannot be stepped from a contact callback");
    }
    if (!(seconds > 0.0f)) {
        return;
    }

    ReadTransforms();
    for (Fixture* fixture : _fixtures) {
        fixture->BeginStep();
    }
    for (Body* body : _bodies) {
        body->BeginStep(seconds);
    }
    for (Link* link : _links) {
        link->BeginStep();
    }

    _dynamics.Step(seconds);

    for (Body* body : SortedBodies()) {
        body->EndStep();
        body->WriteTransform(1.0f);
    }
    _contacts.Find(_dynamics.Dispatcher(), _fixtures);
    for (Link* link : _links) {
        link->EndStep();
    }

    _isReporting = true;
    _contacts.Report();
    _isReporting = false;
}

void Simulation::ShowPoses(float fraction) {
    ReadTransforms();
    for (Body* body : SortedBodies()) {
        body->WriteTransform(fraction);
    }
}

void Simulation::ReadTransforms() {
    for (Body* body : _bodies) {
        body->ReadTransform();
    }
}

void Simulation::ForEachHolderUnder(const Body& top, void (*visit)(Body&)) {
    const Transform& root = top.Owner().GetTransform();
    for (Body* body : SortedBodies()) {
        if (body->Depth() > top.Depth() && body->HoldsItsPose() &&
            body->Owner().GetTransform().IsUnder(root)) {
            visit(*body);
        }
    }
}

std::span<Body* const> Simulation::SortedBodies() {
    if (!std::exchange(_bodiesAreSorted, true)) {
        std::ranges::sort(_bodies, {}, [](const Body* body) {
            return std::pair(body->Depth(), body->Owner().InstanceId());
        });
    }
    return _bodies;
}

}  // namespace engine::physics
