#pragma once

#include <vector>

#include "combat/navigation/CharacterNavigationController.h"
#include "engine/scene/Transform.h"

namespace combat {

/// A link in a chain of places.
class Waypoint : public engine::Component {
public:
    static void Describe(engine::Type<Waypoint>& type);

    engine::Vec3 Position() const { return GetTransform().Position(); }

    engine::Ref<Waypoint> nextWayPoint;

    // No navigator reads these.
    engine::Ref<Waypoint> previousWayPoint;
    std::vector<engine::Ref<Waypoint>> branches;
    float ReachTargetThreshold = 2.0f;
    float Width = 2.0f;
};

class IAgentNavigator {
public:
    virtual ~IAgentNavigator() = default;

    virtual void Start() = 0;
    virtual void UpdateRoute() = 0;
    virtual void Stop() = 0;
};

/// While enabled, hands the CharacterNavigationController on its object the next waypoint whenever
/// that has reached the current one. It does not step the controller.
class WaypointNavigator : public engine::Component, public IAgentNavigator {
public:
    static void Describe(engine::Type<WaypointNavigator>& type);

    /// Heads for the current waypoint.
    void Start() override;
    /// Heads for the next one, unless the chain ends here.
    void UpdateRoute() override;
    void Stop() override { SetEnabled(false); }

private:
    void OnCreate() override { _controller = GetComponent<CharacterNavigationController>(); }
    void OnStart() override { Start(); }
    void OnFrame() override;

    engine::Ref<CharacterNavigationController> _controller;
    engine::Ref<Waypoint> _currentWaypoint;
};

}  // namespace combat
