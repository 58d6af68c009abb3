/*
 * Routes each pulse to the service held by VibrationConfig, which is looked up again on every
 * call. A type outside the three listed strengths causes no pulse.
 */
#include "shell/vibration/Vibration.h"

#include "shell/vibration/VibrationConfig.h"

namespace shell {

IVibrationService& Vibration::GlobalService() {
    return engine::Required(VibrationConfig::Instance()->Service);
}

void Vibration::Vibrate(VibrationType type) {
    switch (type) {
        case VibrationType::Light:
            VibrateLight();
            break;
        case VibrationType::Medium:
            VibrateMedium();
            break;
        case VibrationType::Hard:
            VibrateHard();
            break;
    }
}

}  // namespace shell
