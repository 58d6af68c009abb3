/*
 * Steers a transform that can only walk ahead: each step measures the flat offset to the
 * destination, turns toward it by a limited angle and then moves along the new facing. The reached
 * flag is worked out anew in each step and cleared by a new destination.
 */
#include "combat/navigation/CharacterNavigationController.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/math/Vector3Extensions.h"

namespace combat {

namespace {

constexpr float kDegreesPerRotationSpeed = 100.0f;

}  // namespace

void CharacterNavigationController::Describe(engine::Type<CharacterNavigationController>& type) {
    type.Namespace("Navigation.Runtime");
    type.Extends<NavigationControllerBase>();
    type.Field("_parameters", &CharacterNavigationController::_parameters);
    type.Field("_stopDistance", &CharacterNavigationController::_stopDistance);
}

void CharacterNavigationController::UpdateRoute(float /*deltaTime*/) {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 offset =
        foundation::Vector3Extensions::TopDown(DestinationPoint - transform.Position());
    // Even with a stop distance of 0, an offset that normalizes to zero counts as arrival, which
    // keeps it out of LookRotation.
    _destinationReached =
        glm::length(offset) < _stopDistance || engine::Normalized(offset) == engine::kZero;
    if (_destinationReached) {
        return;
    }
    const float delta = engine::Time::Delta();
    transform.SetRotation(RotationExtensions::SmoothRotation(
        transform.Rotation(), offset, _parameters.RotationSpeed * kDegreesPerRotationSpeed, delta));
    // Comes after the turn, so that this step already follows the new facing. A speed of 3 for
    // 0.02 s moves 0.06.
    transform.Translate(engine::kForward * _parameters.MovementSpeed * delta);
}

void CharacterNavigationController::SetDestination(engine::Vec3 destination) {
    DestinationPoint = destination;
    _destinationReached = false;
}

void CharacterNavigationController::SetPosition(engine::Vec3 position) {
    GetTransform().SetPosition(position);
}

}  // namespace combat
