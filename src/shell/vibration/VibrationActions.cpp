/*
 * Registers the vibration actions' fields and runs the repeated pulses as a routine whose handle
 * is kept in _train.
 */
#include "shell/vibration/VibrationActions.h"

namespace shell {

void VibrationAction::Describe(engine::Type<VibrationAction>& type) {
    type.Extends<foundation::ActionBase>();
    type.Field("_type", &VibrationAction::_type);
}

void TransientVibrationAction::Describe(engine::Type<TransientVibrationAction>& type) {
    type.Extends<foundation::ActionBase>();
    type.Field("_type", &TransientVibrationAction::_type);
    type.Field("_vibrationDelay", &TransientVibrationAction::_vibrationDelay);
    type.Field("_vibrationDuration", &TransientVibrationAction::_vibrationDuration);
}

void TransientVibrationAction::Fire() {
    // Without this the old train would go on beside the new one.
    _train.Stop();
    _train = StartRoutine(PulseTrain());
}

engine::Routine TransientVibrationAction::PulseTrain() const {
    // The timer adds up delays, not measured time: delay 0.5 and duration 2 give four pulses, at
    // 0, 0.5, 1 and 1.5.
    for (float timer = 0.0f; timer < _vibrationDuration; timer += _vibrationDelay) {
        Vibration::Vibrate(_type);
        co_await engine::Seconds(_vibrationDelay);
    }
}

}  // namespace shell
