#pragma once

#include "engine/render/Camera.h"

namespace kit {

/// Has the camera on its object render a depth texture.
class DepthTexture : public engine::Component {
private:
    void OnStart() override { GetComponent<engine::Camera>()->SetRendersDepthTexture(true); }
};

}  // namespace kit
