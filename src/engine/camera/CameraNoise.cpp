#include "engine/camera/CameraNoise.h"

#include "engine/time/Time.h"

namespace engine {

namespace {

/// Three wobbles in -1..1, each of two waves whose rates share no beat. No random source is drawn
/// from, so a shake changes nothing else in the run.
Vec3 Wobble(double swings, int firstChannel) {
    Vec3 wobble;
    for (int axis = 0; axis < 3; ++axis) {
        const double channel = firstChannel + axis;
        const double angle = 2.0 * std::numbers::pi * swings * (0.83 + 0.07 * channel) + channel;
        wobble[axis] =
            static_cast<float>(0.65 * std::sin(angle) + 0.35 * std::sin(angle * std::numbers::phi));
    }
    return wobble;
}

}  // namespace

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Field("amplitudeGain", &CameraNoise::_amplitudeGain);
    type.Field("frequency", &CameraNoise::_frequency);
    type.Field("position", &CameraNoise::_position);
    type.Field("rotation", &CameraNoise::_rotation);
    type.Operation("SetAmplitudeGain", &CameraNoise::SetAmplitudeGain);
}

void CameraNoise::OnStage(const VirtualCamera& /*camera*/, CameraStage stage, CameraPose& pose) {
    if (stage == CameraStage::Noise && _amplitudeGain != 0.0f) {
        const double swings = Time::Now() * _frequency;
        pose.position += pose.rotation * (Wobble(swings, 0) * _position * _amplitudeGain);
        pose.rotation *= Euler(Wobble(swings, 3) * _rotation * _amplitudeGain);
    }
}

}  // namespace engine
