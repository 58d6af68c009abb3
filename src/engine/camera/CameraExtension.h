#pragma once

#include "engine/camera/CameraPose.h"
#include "engine/scene/Component.h"

namespace engine {

/// The steps in which a virtual camera computes its pose, in order.
enum class CameraStage {
    Body,   ///< Places it.
    Aim,    ///< Turns it.
    Noise,  ///< Shakes it. What changes from here on does not reach the camera's transform.
};

class VirtualCamera;

/// A component beside a VirtualCamera that has a say in its pose, for as long as it is enabled.
class CameraExtension : public Component {
private:
    friend class VirtualCamera;

    /// Does a stage's own work: for bodies and noise.
    virtual void OnStage(const VirtualCamera& /*camera*/, CameraStage /*stage*/,
                         CameraPose& /*pose*/) {}
    /// Can change what a stage has computed.
    virtual void OnStageDone(CameraStage /*stage*/, CameraPose& /*pose*/) {}
};

}  // namespace engine
