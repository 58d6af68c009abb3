#pragma once

#include "engine/render/Camera.h"

namespace shell {

/// The part of the camera rig that knows the main camera.
class CameraHolder : public engine::Component {
public:
    static void Describe(engine::Type<CameraHolder>& type) {
        type.Field("_mainCamera", &CameraHolder::_mainCamera);
    }

    engine::Ref<engine::Camera> Main() const { return _mainCamera; }

private:
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace shell
