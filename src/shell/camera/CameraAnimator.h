#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Handler.h"

namespace shell {

/// Hands the camera rig to an animation, and freezes its states until that ends.
class CameraAnimator : public engine::Component {
public:
    static void Describe(engine::Type<CameraAnimator>& type);

    /// With `needDisable`, the animator lets go of the rig at the end.
    void Play(std::string_view name, engine::Action endAction, bool needDisable);
    /// For the clip's last event.
    void EndAnimation();

    void OnAnimationStarting();
    void OnAnimationCompleted();

private:
    void OnReset() override { _animator = GetComponentInChildren<engine::Animator>(); }

    void WiredPlay(const std::string& name) { Play(name, {}, _disableOnCompletion); }

    engine::Ref<engine::Animator> _animator;
    bool _disableOnCompletion = true;
    engine::Action _endAction;
};

}  // namespace shell
