#pragma once

#include "engine/data/Type.h"
#include "engine/device/Services.h"
#include "shell/vibration/IVibrationService.h"

namespace shell {

/// Gives each strength the haptic that the designer picked for it.
class ImpactHapticsService : public engine::Record, public IVibrationService {
public:
    static void Describe(engine::Type<ImpactHapticsService>& type);

    void VibrateLight() override { Vibrate(_light); }
    void VibrateMedium() override { Vibrate(_medium); }
    void VibrateHard() override { Vibrate(_hard); }
    void CancelAll() override;
    static void Vibrate(engine::HapticKind kind);

private:
    engine::HapticKind _light = engine::HapticKind::LightImpact;
    engine::HapticKind _medium = engine::HapticKind::MediumImpact;
    engine::HapticKind _hard = engine::HapticKind::HeavyImpact;
};

/// For a vibrator with two pulses only: hard feels the same as medium.
class SimpleVibration : public engine::Record, public IVibrationService {
public:
    static void Describe(engine::Type<SimpleVibration>& type) {
        type.Namespace("Plugins.Vibration.Integration");
    }

    SimpleVibration();

    void VibrateLight() override;
    void VibrateMedium() override;
    void VibrateHard() override { VibrateMedium(); }
    void CancelAll() override;
};

}  // namespace shell
