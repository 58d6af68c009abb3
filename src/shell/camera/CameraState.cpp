/*
 * Registers the data of the camera states and carries out following. In each update the state
 * reads the target from the manager, sends the mover after it and, if asked to look at something,
 * has the rotator turn as well.
 */
#include "shell/camera/CameraState.h"

#include "shell/camera/CameraManager.h"
#include "shell/camera/CameraMover.h"
#include "shell/camera/CameraRotator.h"
#include "shell/camera/CameraStateSwitcher.h"

namespace shell {

void CameraState::Describe(engine::Type<CameraState>& type) {
    type.Namespace("Main");
    type.Field("smoothSpeed", &CameraState::smoothSpeed);
    type.Field("transitionTime", &CameraState::transitionTime);
    type.Field("fov", &CameraState::fov);
    type.Field("offset", &CameraState::offset);
}

void FollowCameraState::Describe(engine::Type<FollowCameraState>& type) {
    type.Namespace("Main");
    type.Extends<CameraState>();
    type.Field("lookAt", &FollowCameraState::lookAt);
    type.Field("lookAtTarget", &FollowCameraState::lookAtTarget);
    type.Operation("SetLookTarget", &FollowCameraState::SetLookTarget);
    type.Operation("RemoveLookTarget", &FollowCameraState::RemoveLookTarget);
}

void FollowCameraState::OnUpdate(float delta) {
    const CameraManager& rig = *CameraManager::Instance();
    // Offset and speed come from the switcher, not from this state's own fields, so they glide
    // from the old state's values during a change. Controller must be set by then, which the
    // switcher does at its start and at each change.
    rig.Mover()->MoveTowards(rig.GetTargetPosition() + Controller->SmoothedOffset(),
                             Controller->SmoothSpeed(), delta);
    if (lookAt && lookAtTarget) {
        rig.Rotator()->RotateTowards(lookAtTarget->Position());
    }
}

void FollowCameraState::SetLookTarget(engine::Ref<engine::Transform> target) {
    lookAtTarget = target;
    lookAt = true;
}

void FollowCameraState::RemoveLookTarget() {
    lookAtTarget = nullptr;
    lookAt = false;
}

}  // namespace shell
