/*
 * Tweens this object part of the way to a goal, so that repeated calls close in on it smoothly.
 */
#include "shell/camera/CameraMover.h"

#include "engine/time/Tween.h"

namespace shell {

void CameraMover::Describe(engine::Type<CameraMover>& type) {
    type.Field("_availableDirections", &CameraMover::_availableDirections);
}

void CameraMover::MoveTowards(engine::Vec3 target, float speed, float time,
                              engine::Action onComplete) {
    // From x = 0 to a goal of x = 8 with a factor of 1, a speed of 0.125 heads for x = 1. A factor
    // of 0 pulls its axis towards 0 and does not hold it still.
    const engine::Vec3 aim =
        engine::Lerp(GetTransform().Position(), GetTargetPosition(target), speed);
    engine::Tweens::Move(GetTransform(), aim, time)
        .SetUpdate(engine::TweenUpdate::PhysicsStep)
        .OnComplete(std::move(onComplete));
}

}  // namespace shell
