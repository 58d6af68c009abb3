/*
 * Passes the transform carried by the SetTarget event to the virtual camera on the same object.
 * The camera is looked up on creation because the handler, subscribed on enabling, uses it
 * unchecked. Disabling ends the subscription but leaves the camera on its last target.
 */
#include "game/feel/VirtualCameraTargetSetter.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "foundation/events/EventManager.h"

namespace game {

void VirtualCameraTargetSetter::Describe(engine::Type<VirtualCameraTargetSetter>& type) {
    type.Field("_lookAt", &VirtualCameraTargetSetter::_lookAt);
    type.Operation("SetTarget", &VirtualCameraTargetSetter::SetTarget);
}

void VirtualCameraTargetSetter::SetTarget(engine::Ref<engine::Transform> target) {
    _camera->SetFollow(target);
    // When this is off, whatever the camera was looking at stays set.
    if (_lookAt) {
        _camera->SetLookAt(target);
    }
}

void VirtualCameraTargetSetter::OnCreate() {
    _camera = GetComponent<engine::VirtualCamera>();
}

void VirtualCameraTargetSetter::OnEnable() {
    foundation::EventManager::Add<engine::Ref<engine::Transform>>(
        CameraEvents::SetTarget, {this, &VirtualCameraTargetSetter::SetTarget})
        .AddTo(_disposal);
}

void VirtualCameraTargetSetter::OnDisable() {
    _disposal.Dispose();
}

}  // namespace game
