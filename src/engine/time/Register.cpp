/*
 * Adds the tween animation type to the registry and starts the timers and tweens.
 */
#include "engine/Register.h"

#include "engine/data/Registry.h"
#include "engine/time/Timers.h"
#include "engine/time/TweenAnimation.h"

namespace engine {

void RegisterTime(Registry& registry) {
    registry.Add<TweenAnimation>();
    detail::StartTimers();
    detail::StartTweens();
}

}  // namespace engine
