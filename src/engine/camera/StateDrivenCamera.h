#pragma once

#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraBlend.h"

namespace engine {

/// Shows one of the virtual cameras below it, chosen by the state that an animator plays. Those
/// cameras do not compete by priority; this one does, and its noise comes on top of theirs.
class StateDrivenCamera : public VirtualCamera {
public:
    static void Describe(Type<StateDrivenCamera>& type);

    Ref<Animator> AnimatedTarget() const { return _animatedTarget; }
    void SetAnimatedTarget(Ref<Animator> animator) { _animatedTarget = animator; }

private:
    CameraPose StartingPose() override;
    Ref<VirtualCamera> Choose() const;

    Ref<Animator> _animatedTarget;
    std::map<std::string, Ref<VirtualCamera>, std::less<>> _states;
    Ref<VirtualCamera> _fallback;  ///< For every other state.
    float _blendSeconds = 0.5f;
    CameraBlend _blend;
};

}  // namespace engine
