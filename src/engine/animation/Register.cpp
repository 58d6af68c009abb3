/*
 * Makes the animation assets and components known to the registry, and has all clip players
 * advance at the Animate moment of the engine's run.
 */
#include "engine/Register.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/data/Registry.h"

namespace engine {

void RegisterAnimation(Registry& registry) {
    registry.Add<AnimationClip>();
    registry.Add<AnimatorController>();
    registry.Add<Animator>();
    registry.Add<AnimationPlayer>();
    RunAt(Moment::Animate, &ClipPlayer::AdvanceAll);
}

}  // namespace engine
