/*
 * Runs one physics step over the fixtures, bodies and links that are registered. Transforms are
 * read first, then fixtures, bodies and links prepare in that order, the dynamics advance, and the
 * results are written back to the transforms. Contacts are gathered before links may break, and
 * they are reported last, when no list is being walked. Bodies are sorted only when needed, and a
 * version number tells when a body's cached descendants are out of date.
 */
#include "engine/physics/internal/Simulation.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/core/Global.h"
#include "engine/physics/internal/Fixture.h"
#include "engine/physics/internal/Link.h"

namespace engine::physics {

namespace {

Global<Simulation> simulation;

// Leaves out passengers, asking each body only as the loop reaches it.
auto TakingPart(std::span<Body* const> bodies) {
    return bodies | std::views::filter(std::not_fn(&Body::IsPassenger));
}

}  // namespace

Simulation& Simulation::Get() {
    return *simulation;
}

std::uint64_t Simulation::Add(Fixture& fixture) {
    _fixtures.push_back(&fixture);
    // Counts up before returning, so the first serial is 1 and zero stays free for disabled
    // fixtures.
    return ++_lastSerial;
}

void Simulation::Add(Body& body) {
    _bodies.push_back(&body);
    BodyOrderChanged();
}

// Erasing keeps the others in order, so no new sort is due. The version must still change, or
// cached lists of descendants would keep a pointer to the removed body.
void Simulation::Remove(Body& body) {
    std::erase(_bodies, &body);
    ++_bodiesVersion;
}

void Simulation::BodyOrderChanged() {
    _bodiesAreSorted = false;
    ++_bodiesVersion;
}

void Simulation::Step(float seconds) {
    if (_isReporting) {
        throw std::logic_error("physics cannot be stepped from a contact callback");
    }
    // Put this way round, the test also turns away NaN.
    if (!(seconds > 0.0f)) {
        return;
    }

    ReadTransforms();
    for (Fixture* fixture : _fixtures) {
        fixture->BeginStep();
    }
    for (Body* body : TakingPart(_bodies)) {
        body->BeginStep(seconds);
    }
    // Links come after the bodies, since engaging one attaches it to them.
    for (Link* link : _links) {
        link->BeginStep();
    }

    _dynamics.Step(seconds);

    // Parents go first, because writing a parent's transform moves its children along.
    for (Body* body : TakingPart(SortedBodies())) {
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

// Reads before it writes, so that bodies take in changed transforms before these are overwritten.
void Simulation::ShowPoses(float fraction) {
    ReadTransforms();
    for (Body* body : TakingPart(SortedBodies())) {
        body->WriteTransform(fraction);
    }
}

void Simulation::ReadTransforms() {
    for (Body* body : TakingPart(_bodies)) {
        body->ReadTransform();
    }
}

void Simulation::ForEachHolderUnder(Body& top, void (*visit)(Body&)) {
    for (Body* body : BodiesUnder(top)) {
        if (body->HoldsItsPose()) {
            visit(*body);
        }
    }
}

std::span<Body* const> Simulation::BodiesUnder(Body& top) {
    // Kept, since every walking character asks in every step.
    Body::Descendants& known = top.descendants;
    // Stores the current version and compares the old one in a single step. The list stays valid
    // until a body comes, goes or changes its place in the order.
    if (std::exchange(known.version, _bodiesVersion) != _bodiesVersion) {
        const Transform& root = top.Owner().GetTransform();
        known.bodies.clear();
        std::ranges::copy_if(SortedBodies(), std::back_inserter(known.bodies), [&](Body* body) {
            return body->Depth() > top.Depth() && body->Owner().GetTransform().IsUnder(root);
        });
    }
    return known.bodies;
}

// Sorts the list in place. Bodies of equal depth follow their instance ids, which makes the order
// independent of when they were enabled.
std::span<Body* const> Simulation::SortedBodies() {
    if (!std::exchange(_bodiesAreSorted, true)) {
        std::ranges::sort(_bodies, {}, [](const Body* body) {
            return std::pair(body->Depth(), body->Owner().InstanceId());
        });
    }
    return _bodies;
}

}  // namespace engine::physics
