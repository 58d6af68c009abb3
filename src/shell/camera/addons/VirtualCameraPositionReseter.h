#pragma once

#include "engine/camera/CameraBodies.h"
#include "engine/camera/VirtualCamera.h"

namespace shell {

/// Takes the framing virtual camera on this object back to where it started, with no damping.
class VirtualCameraPositionReseter : public engine::Component {
public:
    static void Describe(engine::Type<VirtualCameraPositionReseter>& type);

    /// The height stays as it is.
    void ResetPosition();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::VirtualCamera> _camera;
    engine::Ref<engine::FramingBody> _framingBody;
    engine::Vec3 _startPos;
    engine::Quat _startRotation;
};

}  // namespace shell
