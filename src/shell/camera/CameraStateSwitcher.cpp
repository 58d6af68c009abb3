/*
 * Chooses which camera state is current and smooths the change between two of them. Each change
 * ends in TryChangeState, which starts a tween on the camera's field of view. That tween's updates
 * call Blend, and its end calls Arrive, and these two write the speed and offset that the current
 * state reads back through its Controller.
 */
#include "shell/camera/CameraStateSwitcher.h"

#include <algorithm>
#include <stdexcept>

#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "shell/camera/CameraManager.h"

namespace shell {

void CameraStateSwitcher::Describe(engine::Type<CameraStateSwitcher>& type) {
    type.Namespace("Main");
    type.Field("_states", &CameraStateSwitcher::_states);
    type.Operation("TryChangeState", &CameraStateSwitcher::TryChangeState);
    type.Operation("SetFirstState", &CameraStateSwitcher::SetFirstState);
    type.Operation("SetNextState", &CameraStateSwitcher::SetNextState);
    type.Operation("SetPreviousState", &CameraStateSwitcher::SetPreviousState);
    type.Operation("ResetStates", &CameraStateSwitcher::ResetStates);
    type.Operation("Freeze", &CameraStateSwitcher::Freeze);
    type.Operation("Unfreeze", &CameraStateSwitcher::Unfreeze);
}

void CameraStateSwitcher::UpdateState(float delta) {
    if (_state && !_isFreezed) {
        _state->OnUpdate(delta);
    }
}

void CameraStateSwitcher::TryChangeState(engine::Ref<CameraState> state) {
    if (!state) {
        return;
    }
    // Copies the values in use now, which may be midway through an earlier blend, so the new one
    // starts without a jump.
    const Transition transition{state, engine::Time::Now(), _smoothSpeed, _smoothedOffset};
    _state = state;
    // OnStart does this for the listed states only, and a caller may pass one that is not in the
    // list.
    state->Controller = this;

    const engine::Ref<engine::Camera> camera = CameraManager::Instance()->Holder()->Main();
    engine::Tweens::Value(camera, &engine::Camera::SetFieldOfView, camera->FieldOfView(),
                          state->fov, state->transitionTime)
        .OnUpdate({this, [this, transition] { Blend(transition); }})
        // The tween's clock can be a frame ahead of the blend's.
        .OnComplete({this, [this, state] { Arrive(*state); }});
}

void CameraStateSwitcher::SetFirstState() {
    if (!_states.empty()) {
        TryChangeState(_states.front());
    }
}

void CameraStateSwitcher::SetNextState() {
    const auto current = std::ranges::find(_states, _state);
    // The distance is 1 for the last state and 0 for one not found, and both go to the first. With
    // three states and the second current it is 2, so the third follows.
    if (_states.end() - current > 1) {
        TryChangeState(*(current + 1));
    } else {
        SetFirstState();
    }
}

void CameraStateSwitcher::SetPreviousState() {
    if (!_states.empty()) {
        const auto current = std::ranges::find(_states, _state);
        // For a state that is not found, current is the end of the list, and one before that is
        // the last state.
        TryChangeState(current == _states.begin() ? _states.back() : *(current - 1));
    }
}

void CameraStateSwitcher::ResetStates() {
    GetTransform().SetPose(_initialState.position, _initialState.rotation);
}

void CameraStateSwitcher::OnStart() {
    if (_states.empty()) {
        throw std::out_of_range("the camera rig lists no state");
    }
    // Recorded before the first state is set, so that ResetStates returns to a pose no state has
    // moved.
    _initialState = {GetTransform().Position(), GetTransform().Rotation()};
    for (const engine::Ref<CameraState>& state : _states) {
        state->Controller = this;
    }
    SetFirstState();
}

void CameraStateSwitcher::Blend(const Transition& transition) {
    const auto elapsed = static_cast<float>(engine::Time::Now() - transition.startTime);
    const float duration = _state->transitionTime;
    // Eases in and out: 0.5 s into a change of 2 s, the share is about 0.16 and not 0.25. A
    // duration of 0 counts as finished, which avoids a division by zero.
    const float share = duration > 0.0f ? glm::smoothstep(0.0f, duration, elapsed) : 1.0f;
    _smoothSpeed = engine::Lerp(transition.startSpeed, transition.to->smoothSpeed, share);
    _smoothedOffset = engine::Lerp(transition.startOffset, transition.to->offset, share);
}

void CameraStateSwitcher::Arrive(const CameraState& state) {
    _smoothSpeed = state.smoothSpeed;
    _smoothedOffset = state.offset;
}

}  // namespace shell
