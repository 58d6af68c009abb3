/*
 * Drives a movement controller toward one destination from the physics step. Setting a destination
 * enables the component, and that keeps the steps coming. Arrival is reported but does not stop
 * them, so the user has to disable it or set another point.
 */
#include "combat/paths/ManualNavigationController.h"

#include "engine/time/Time.h"
#include "foundation/math/Vector3Extensions.h"

namespace combat {

void ManualNavigationController::Describe(engine::Type<ManualNavigationController>& type) {
    type.Namespace("Motion.Runtime.Movement");
    type.Extends<NavigationControllerBase>();
    type.Field("_distanceToRich", &ManualNavigationController::_distanceToRich);
}

bool ManualNavigationController::IsDestinationReached() const {
    const float distance = glm::length(foundation::Vector3Extensions::TopDown(
        DestinationPoint - _controller->Handle()->Position()));
    // Lets the boundary count: at 0.2, a distance that rounding leaves a hair above 0.2 is still
    // reached.
    return distance < _distanceToRich || engine::Approximately(distance, _distanceToRich);
}

void ManualNavigationController::UpdateRoute(float deltaTime) {
    // Passes the destination itself, so the length of the step is up to the movement controller.
    _controller->InvokeUpdate(DestinationPoint, deltaTime);
}

void ManualNavigationController::SetDestination(engine::Vec3 destination) {
    DestinationPoint = destination;
    SetEnabled(true);
}

void ManualNavigationController::SetPosition(engine::Vec3 position) {
    _controller->Handle()->SetPosition(position);
}

void ManualNavigationController::OnCreate() {
    _controller = GetComponent<MovementControllerBase>();
}

void ManualNavigationController::OnPhysicsStep() {
    UpdateRoute(engine::Time::Delta());
}

}  // namespace combat
