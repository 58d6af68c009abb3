/*
 * Drives the gain of a virtual camera's noise from a curve, in a routine that events or direct
 * calls start and stop. _shakeRoutine holds a handle only while a shake is under way, which is how
 * StopShake knows whether there is anything to end. Both the routine's own end and StopShake set
 * the gain to 0 and empty the handle.
 */
#include "shell/camera/addons/PlayerDeathCameraShake.h"

#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "shell/loop/GameEvents.h"

namespace shell {

using foundation::EventManager;

void PlayerDeathCameraShake::Describe(engine::Type<PlayerDeathCameraShake>& type) {
    type.Namespace("Felkirk.Cam");
    type.Field("_ampliduteByRealTime", &PlayerDeathCameraShake::_ampliduteByRealTime);
    type.Operation("StartShake", &PlayerDeathCameraShake::StartShake);
    type.Operation("StopShake", &PlayerDeathCameraShake::StopShake);
}

void PlayerDeathCameraShake::StartShake() {
    StopShake();
    // A curve of no length is over already.
    if (const engine::RoutineHandle shake = StartRoutine(Shake()); shake.IsRunning()) {
        _shakeRoutine = shake;
    }
}

void PlayerDeathCameraShake::StopShake() {
    if (_shakeRoutine) {
        _shakeRoutine.Stop();
        _shakeRoutine = {};
        _noise->SetAmplitudeGain(0.0f);
    }
}

void PlayerDeathCameraShake::OnCreate() {
    using Self = PlayerDeathCameraShake;
    // Fetched before the handlers are added, since they use it unchecked.
    _noise = GetComponent<engine::CameraNoise>();
    EventManager::Add(GameStatesEM::EndGame, {this, &Self::StopShake}).AddTo(_eventDisposal);
    EventManager::Add(CameraEM::StopShake, {this, &Self::StopShake}).AddTo(_eventDisposal);
    EventManager::Add(CameraEM::StartShake, {this, &Self::StartShake}).AddTo(_eventDisposal);
}

engine::Routine PlayerDeathCameraShake::Shake() {
    float time = 0.0f;
    while (time < _ampliduteByRealTime.EndTime()) {
        co_await engine::NextFrame();
        _noise->SetAmplitudeGain(_ampliduteByRealTime.Evaluate(time));
        // Real time keeps the shake's length the same when game time is slowed.
        time += engine::Time::RealDelta();
    }
    // The curve need not end at 0, so the gain is cleared here.
    _noise->SetAmplitudeGain(0.0f);
    _shakeRoutine = {};
}

}  // namespace shell
