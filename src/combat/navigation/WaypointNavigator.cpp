/*
 * Leads a controller along a linked chain of waypoints, one destination at a time. Each frame asks
 * the controller whether it has arrived, and an arrival moves the current waypoint one link on.
 */
#include "combat/navigation/WaypointNavigator.h"

namespace combat {

void Waypoint::Describe(engine::Type<Waypoint>& type) {
    type.Namespace("Navigation.Runtime");
    type.Field("previousWayPoint", &Waypoint::previousWayPoint);
    type.Field("nextWayPoint", &Waypoint::nextWayPoint);
    type.Field("branches", &Waypoint::branches);
    type.Field("ReachTargetThreshold", &Waypoint::ReachTargetThreshold);
    type.Field("Width", &Waypoint::Width);
}

void WaypointNavigator::Describe(engine::Type<WaypointNavigator>& type) {
    type.Namespace("Navigation.Runtime.Waypoints");
    type.Field("_currentWaypoint", &WaypointNavigator::_currentWaypoint);
    type.Operation("Start", &WaypointNavigator::Start);
    type.Operation("UpdateRoute", &WaypointNavigator::UpdateRoute);
    type.Operation("Stop", &WaypointNavigator::Stop);
}

void WaypointNavigator::Start() {
    SetEnabled(true);
    // Starting again resumes at the waypoint held now, not at the head of the chain.
    _controller->SetDestination(_currentWaypoint->Position());
}

void WaypointNavigator::UpdateRoute() {
    // A chain whose last link points to its first is walked in circles.
    if (_currentWaypoint->nextWayPoint) {
        _currentWaypoint = _currentWaypoint->nextWayPoint;
        // This clears the controller's reached flag, so one arrival advances by one link only.
        _controller->SetDestination(_currentWaypoint->Position());
    }
}

void WaypointNavigator::OnFrame() {
    if (_controller->IsDestinationReached()) {
        UpdateRoute();
    }
}

}  // namespace combat
