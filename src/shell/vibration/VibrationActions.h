#pragma once

#include "foundation/actions/ActionBase.h"
#include "shell/vibration/Vibration.h"

namespace shell {

/// One pulse.
class VibrationAction : public foundation::ActionBase {
public:
    static void Describe(engine::Type<VibrationAction>& type);

    void Fire() override { Vibration::Vibrate(_type); }

private:
    VibrationType _type = VibrationType::Light;
};

/// A train of pulses, the first at once. Firing again starts the train over.
class TransientVibrationAction : public foundation::ActionBase {
public:
    static void Describe(engine::Type<TransientVibrationAction>& type);

    void Fire() override;

private:
    engine::Routine PulseTrain() const;

    VibrationType _type = VibrationType::Light;
    float _vibrationDelay = 0.05f;    ///< Seconds of game time between pulses.
    float _vibrationDuration = 3.0f;  ///< What the delays add up to.
    engine::RoutineHandle _train;
};

}  // namespace shell
