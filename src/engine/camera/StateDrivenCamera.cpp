/*
 * Takes a virtual camera's starting pose from another one. Choose picks it by the animator's state
 * name, the blend advances towards it, and the inherited stages then work on the result. With
 * nothing chosen, the pose starts from this camera's own transform.
 */
#include "engine/camera/StateDrivenCamera.h"

#include "engine/time/Time.h"

namespace engine {

void StateDrivenCamera::Describe(Type<StateDrivenCamera>& type) {
    type.Extends<VirtualCamera>();
    type.Field("animatedTarget", &StateDrivenCamera::_animatedTarget);
    type.Field("states", &StateDrivenCamera::_states);
    type.Field("fallback", &StateDrivenCamera::_fallback);
    type.Field("blendSeconds", &StateDrivenCamera::_blendSeconds);
    type.Operation("SetAnimatedTarget", &StateDrivenCamera::SetAnimatedTarget);
}

CameraPose StateDrivenCamera::StartingPose() {
    // After a gap in computing, the old blend would go on from an outdated view.
    if (!HasHistory()) {
        _blend = {};
    }
    const Ref<VirtualCamera> chosen = Choose();
    return chosen ? _blend.Advance(*chosen, _blendSeconds, Time::Delta())
                  : VirtualCamera::StartingPose();
}

Ref<VirtualCamera> StateDrivenCamera::Choose() const {
    const auto found = _animatedTarget ? _states.find(_animatedTarget->StateName()) : _states.end();
    const bool isUsable =
        found != _states.end() && found->second && found->second->IsActiveAndEnabled();
    return isUsable ? found->second : _fallback;
}

}  // namespace engine
