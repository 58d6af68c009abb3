#pragma once

#include "engine/camera/CameraExtension.h"

namespace engine {

/// Shakes the virtual camera beside it, smoothly and the same way in every run.
class CameraNoise : public CameraExtension {
public:
    static void Describe(Type<CameraNoise>& type);

    /// A factor on both amplitudes; 0 is still.
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }

private:
    void OnStage(const VirtualCamera& camera, CameraStage stage, CameraPose& pose) override;

    float _amplitudeGain = 1.0f;
    float _frequency = 8.0f;           ///< Swings a second of game time, roughly.
    Vec3 _position;                    ///< The farthest it strays along the camera's axes.
    Vec3 _rotation{1.0f, 1.0f, 0.5f};  ///< The farthest it turns, in degrees.
};

}  // namespace engine
