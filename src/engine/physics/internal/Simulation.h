#pragma once

#include <span>
#include <vector>

#include "engine/physics/internal/Body.h"
#include "engine/physics/internal/Contacts.h"
#include "engine/physics/internal/Dynamics.h"

namespace engine::physics {

/// All that is enabled, and the order in which a step deals with it. Its lists hold plain pointers:
/// what is disabled takes itself off, and no list is being walked while the game is called.
class Simulation {
public:
    static Simulation& Get();

    Dynamics& GetDynamics() { return _dynamics; }

    /// Gives the fixture's serial.
    std::uint64_t Add(Fixture& fixture);
    void Add(Body& body);
    void Add(Link& link) { _links.push_back(&link); }
    void Remove(Fixture& fixture) { std::erase(_fixtures, &fixture); }
    void Remove(Body& body);
    void Remove(Link& link) { std::erase(_links, &link); }
    void BodyOrderChanged();

    /// In the order they were enabled.
    std::span<Fixture* const> Fixtures() const { return _fixtures; }
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

    void Step(float seconds);

    /// Gives every body's transform the pose that lies `fraction` of the way through the last step.
    void ShowPoses(float fraction);

    /// Runs `move`, which writes a body's transform, without taking along what holds its own pose.
    template <class Move>
    void KeepingNestedBodies(Body& top, const Move& move) {
        ForEachHolderUnder(top, [](Body& body) { body.ReadTransform(); });
        move();
        ForEachHolderUnder(top, [](Body& body) { body.WriteTransform(1.0f); });
    }

    bool stepsAutomatically = true;

private:
    void ReadTransforms();
    void ForEachHolderUnder(Body& top, void (*visit)(Body&));
    /// Parents before their children.
    std::span<Body* const> BodiesUnder(Body& top);
    /// Parents before their children.
    std::span<Body* const> SortedBodies();

    Dynamics _dynamics;
    Contacts _contacts;
    std::vector<Fixture*> _fixtures;
    std::vector<Body*> _bodies;
    std::vector<Link*> _links;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _bodiesVersion = 1;  ///< Changes when a body comes, goes or gets a new parent.
    bool _bodiesAreSorted = true;
    bool _isReporting = false;
};

}  // namespace engine::physics
