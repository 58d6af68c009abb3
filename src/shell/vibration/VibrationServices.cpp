/*
 * Implements the vibration services on top of the device's haptics. One maps each strength to a
 * kind set in data, while the other uses two fixed kinds.
 */
#include "shell/vibration/VibrationServices.h"

#include "engine/device/Device.h"

namespace shell {

using engine::Device;

void ImpactHapticsService::Describe(engine::Type<ImpactHapticsService>& type) {
    type.Namespace("Plugins.Vibration.Integration");
    type.Field("_light", &ImpactHapticsService::_light);
    type.Field("_medium", &ImpactHapticsService::_medium);
    type.Field("_hard", &ImpactHapticsService::_hard);
}

// Goes to the device as a whole, so it isn't limited to pulses that this service started.
void ImpactHapticsService::CancelAll() {
    Device::Haptics().CancelAll();
}

void ImpactHapticsService::Vibrate(engine::HapticKind kind) {
    Device::Haptics().Pulse(kind);
}

// Prepares the haptics once, on construction, ahead of any pulse from this object.
SimpleVibration::SimpleVibration() {
    Device::Haptics().Prepare();
}

void SimpleVibration::VibrateLight() {
    Device::Haptics().Pulse(engine::HapticKind::Peek);
}

void SimpleVibration::VibrateMedium() {
    Device::Haptics().Pulse(engine::HapticKind::Pop);
}

void SimpleVibration::CancelAll() {
    Device::Haptics().CancelAll();
}

}  // namespace shell
