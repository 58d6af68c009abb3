#pragma once

#include "engine/core/Enum.h"
#include "shell/vibration/IVibrationService.h"

namespace shell {

enum class VibrationType { Light, Medium, Hard };
ENGINE_ENUM_NAMES(VibrationType, Light, Medium, Hard)

/// Haptic pulses in three strengths, through the service that VibrationConfig holds.
class Vibration {
public:
    static IVibrationService& GlobalService();

    static void VibrateLight() { GlobalService().VibrateLight(); }
    static void VibrateMedium() { GlobalService().VibrateMedium(); }
    static void VibrateHard() { GlobalService().VibrateHard(); }
    static void CancelAll() { GlobalService().CancelAll(); }
    static void Vibrate(VibrationType type);
};

}  // namespace shell
