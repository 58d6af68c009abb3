/*
 * Polls two keys in each frame and asks the rig's state switcher for the next or the previous
 * state. If both are pressed in one frame, the next state wins.
 */
#include "shell/camera/CameraManagerDebug.h"

#include "engine/input/Input.h"
#include "shell/camera/CameraManager.h"
#include "shell/camera/CameraStateSwitcher.h"

namespace shell {

void CameraManagerDebug::Describe(engine::Type<CameraManagerDebug>& type) {
    type.Namespace("Main");
    type.Field("_nextStateKey", &CameraManagerDebug::_nextStateKey);
    type.Field("_previousStateKey", &CameraManagerDebug::_previousStateKey);
}

void CameraManagerDebug::OnFrame() {
    if (engine::Input::IsKeyPressed(_nextStateKey)) {
        CameraManager::Instance()->States()->SetNextState();
    } else if (engine::Input::IsKeyPressed(_previousStateKey)) {
        CameraManager::Instance()->States()->SetPreviousState();
    }
}

}  // namespace shell
