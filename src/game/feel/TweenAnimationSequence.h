#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class TweenAnimation;
}

namespace game {

/// Plays tween animations one after another.
class TweenAnimationSequence : public engine::Component {
public:
    static void Describe(engine::Type<TweenAnimationSequence>& type);

    void PlayAll();

    std::vector<engine::Ref<engine::TweenAnimation>> Animations;
};

}  // namespace game
