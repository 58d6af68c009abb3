#pragma once

#include "engine/camera/CameraExtension.h"

namespace shell {

/// Keeps the virtual camera on this object at one height, wherever its body would put it.
class LockCameraY : public engine::CameraExtension {
public:
    static void Describe(engine::Type<LockCameraY>& type) {
        type.Namespace("felk");
        type.Field("YPosition", &LockCameraY::YPosition);
    }

    float YPosition = 10.0f;

private:
    void OnStageDone(engine::CameraStage stage, engine::CameraPose& pose) override {
        if (stage == engine::CameraStage::Body) {
            pose.position.y = YPosition;
        }
    }
};

}  // namespace shell
