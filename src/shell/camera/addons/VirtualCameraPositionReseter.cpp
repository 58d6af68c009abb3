/*
 * Remembers the transform the object starts with and brings the camera back to it on request.
 * Rotation is written straight to the transform, while position goes through the framing body as a
 * warp of the followed target, so OnStart must have run before ResetPosition.
 */
#include "shell/camera/addons/VirtualCameraPositionReseter.h"

#include "engine/scene/Transform.h"

namespace shell {

void VirtualCameraPositionReseter::Describe(engine::Type<VirtualCameraPositionReseter>& type) {
    type.Namespace("felk.Cam");
    type.Operation("ResetPosition", &VirtualCameraPositionReseter::ResetPosition);
}

void VirtualCameraPositionReseter::ResetPosition() {
    GetTransform().SetRotation(_startRotation);
    // From start (0, 5, 0) and current position (12, 7, 30) the warp is (-12, 0, -30). Passing
    // zero for y keeps the height.
    const engine::Vec3 wayBack = _startPos - GetTransform().Position();
    _framingBody->NotifyTargetWarped(_camera->Follow(), {wayBack.x, 0.0f, wayBack.z});
}

void VirtualCameraPositionReseter::OnCreate() {
    _camera = GetComponent<engine::VirtualCamera>();
    _framingBody = GetComponent<engine::FramingBody>();
}

void VirtualCameraPositionReseter::OnStart() {
    _startPos = GetTransform().Position();
    _startRotation = GetTransform().Rotation();
}

}  // namespace shell
