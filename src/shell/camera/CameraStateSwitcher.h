#pragma once

#include <vector>

#include "shell/camera/CameraState.h"

namespace shell {

/// Holds the rig's current state. A change tweens the field of view, and with it blends the speed
/// and the offset that states follow with. It starts in the first state of its list.
class CameraStateSwitcher : public engine::Component {
public:
    static void Describe(engine::Type<CameraStateSwitcher>& type);

    engine::Ref<CameraState> State() const { return _state; }
    float SmoothSpeed() const { return _smoothSpeed; }
    engine::Vec3 SmoothedOffset() const { return _smoothedOffset; }

    void UpdateState(float delta);

    /// Nothing happens for none. A transition that is under way runs on beside the new one.
    void TryChangeState(engine::Ref<CameraState> state);
    void SetFirstState();
    /// Both wrap round. From a state that is not listed they go to the first and the last.
    void SetNextState();
    void SetPreviousState();

    /// Puts this object back where it started.
    void ResetStates();
    /// While frozen, the current state is not updated.
    void Freeze() { _isFreezed = true; }
    void Unfreeze() { _isFreezed = false; }

private:
    struct TransfromState {
        engine::Vec3 position;
        engine::Quat rotation;
    };

    struct Transition {
        engine::Ref<CameraState> to;
        double startTime = 0.0;
        float startSpeed = 0.0f;
        engine::Vec3 startOffset;
    };

    void OnStart() override;

    void Blend(const Transition& transition);
    void Arrive(const CameraState& state);

    std::vector<engine::Ref<CameraState>> _states;

    engine::Ref<CameraState> _state;
    float _smoothSpeed = 0.0f;
    engine::Vec3 _smoothedOffset;
    TransfromState _initialState;
    bool _isFreezed = false;
};

}  // namespace shell
