#pragma once

#include "combat/motion/MotionParameters.h"
#include "combat/paths/NavigationControllerBase.h"

namespace combat {

class RotationExtensions {
public:
    /// Turns toward looking along `direction`, at `speed` degrees a second for `delta` seconds.
    static engine::Quat SmoothRotation(engine::Quat currentRotation, engine::Vec3 direction,
                                       float speed, float delta) {
        return engine::RotateTowards(currentRotation, engine::LookRotation(direction),
                                     speed * delta);
    }
};

/// Turns its object toward the destination while walking it forward, so it rounds its corners. Its
/// user calls UpdateRoute for every step.
class CharacterNavigationController : public NavigationControllerBase {
public:
    static void Describe(engine::Type<CharacterNavigationController>& type);

    bool IsActive() const override { return IsEnabled(); }
    /// As of the last step. Heights do not count.
    bool IsDestinationReached() const override { return _destinationReached; }
    /// Steps by the frame's time, whatever it is given.
    void UpdateRoute(float deltaTime) override;
    void SetDestination(engine::Vec3 destination) override;
    void SetPosition(engine::Vec3 position) override;

private:
    MotionParameters _parameters;  ///< A rotation speed of 1 is 100 degrees a second.
    float _stopDistance = 0.2f;    ///< Metres.
    bool _destinationReached = false;
};

}  // namespace combat
