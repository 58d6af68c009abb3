#pragma once

#include "engine/animation/Animator.h"

namespace shell {

/// Tells the animator on this object, through its bool "IsBlur", whether time runs off its pace.
class AnimatorBlur : public engine::Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Animator> _animator;
};

}  // namespace shell
