/*
 * Chains the animations through their Completed callbacks, each starting the next, then plays the
 * first. The links remain afterwards, so an animation that is later played by itself also starts
 * its successor when it completes.
 */
#include "game/feel/TweenAnimationSequence.h"

#include "engine/time/TweenAnimation.h"

namespace game {

void TweenAnimationSequence::Describe(engine::Type<TweenAnimationSequence>& type) {
    type.Field("Animations", &TweenAnimationSequence::Animations);
    type.Operation("PlayAll", &TweenAnimationSequence::PlayAll);
}

void TweenAnimationSequence::PlayAll() {
    for (std::size_t next = 1; next < Animations.size(); ++next) {
        const engine::Action playNext(&*Animations[next], &engine::TweenAnimation::Play);
        engine::Callbacks<>& completed = Animations[next - 1]->Completed;
        // An earlier run has left its link here.
        completed.Remove(playNext);
        completed.Add(playNext);
    }
    if (!Animations.empty()) {
        Animations.front()->Play();
    }
}

}  // namespace game
