/*
 * Builds up attack power and pulses the vibration while the player charges. The power part listens
 * for Recharging and Recharged while enabled, and samples a curve frame by frame into Power. Each
 * part keeps a handle to its routine and stops the old one before starting another, so a second
 * start never leaves two running.
 */
#include "game/attack/ChargingExtensions.h"

#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/timing/RoutineUtility.h"
#include "game/attack/PlayerAttackEvents.h"
#include "shell/vibration/Vibration.h"

namespace game {

using foundation::EventManager;

void PlayerChargingExtension::Describe(engine::Type<PlayerChargingExtension>& type) {
    type.Operation("OnChargingStarted", &PlayerChargingExtension::OnChargingStarted);
    type.Operation("OnChargingEnded", &PlayerChargingExtension::OnChargingEnded);
}

void PlayerAttackCharge::Describe(engine::Type<PlayerAttackCharge>& type) {
    type.Extends<PlayerChargingExtension>();
    type.Field("_powerCurve", &PlayerAttackCharge::_powerCurve);
    type.Field("_clamp", &PlayerAttackCharge::_clamp);
    type.Field("_clampRange", &PlayerAttackCharge::_clampRange);
    type.Field("Power", &PlayerAttackCharge::Power);
    type.Operation("ResetValue", &PlayerAttackCharge::ResetValue);
}

void PlayerAttackCharge::OnChargingStarted() {
    ResetValue();
    _routine.Stop();
    // The routine runs through RoutineUtility and not on this component, so it is given a Ref that
    // it can test after each frame.
    _routine = foundation::RoutineUtility::Run(Gather(this));
}

// Stopping leaves Power at the last sample, ready to be read for the attack.
void PlayerAttackCharge::OnChargingEnded() {
    _routine.Stop();
}

void PlayerAttackCharge::OnEnable() {
    using enum PlayerAttackEvents;
    // Both subscriptions go into _disposal, so disabling ends them and enabling again does not
    // double them.
    EventManager::Add(Recharging, {this, &PlayerAttackCharge::OnChargingStarted}).AddTo(_disposal);
    EventManager::Add(Recharged, {this, &PlayerAttackCharge::OnChargingEnded}).AddTo(_disposal);
}

void PlayerAttackCharge::OnDisable() {
    _disposal.Dispose();
}

engine::Routine PlayerAttackCharge::Gather(engine::Ref<PlayerAttackCharge> charge) {
    // Time advances before sampling, so the last sample falls at or past the curve's end: a 1 s
    // curve with 0.4 s frames is read at 0.4, 0.8 and 1.2. The Ref is tested first because the
    // component may be gone after a wait.
    for (float time = 0.0f; charge && time < charge->_powerCurve.EndTime();) {
        time += engine::Time::Delta();
        charge->Power = charge->_powerCurve.Evaluate(time);
        co_await engine::NextFrame();
    }
}

void PlayerChargeVibration::Describe(engine::Type<PlayerChargeVibration>& type) {
    type.Extends<PlayerChargingExtension>();
    type.Field("_vibrationDelay", &PlayerChargeVibration::_vibrationDelay);
}

void PlayerChargeVibration::OnChargingStarted() {
    _vibrationRoutine.Stop();
    _vibrationRoutine = StartRoutine(Pulse());
}

// Pulses at once and then after each delay: with 0.1, at about 0, 0.1 and 0.2 s. The loop has no
// end of its own and runs until its routine is stopped.
engine::Routine PlayerChargeVibration::Pulse() const {
    while (true) {
        shell::Vibration::VibrateLight();
        co_await engine::Seconds(_vibrationDelay);
    }
}

}  // namespace game
