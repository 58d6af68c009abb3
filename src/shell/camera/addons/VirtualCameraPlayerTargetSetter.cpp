/*
 * Makes the virtual camera on this object follow the player that the SetPlayer event brings. The
 * handler is added on creation and tied to _disposal. An event without a player leaves the camera
 * with the target it had.
 */
#include "shell/camera/addons/VirtualCameraPlayerTargetSetter.h"

#include "foundation/events/EventManager.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/Player.h"

namespace shell {

void VirtualCameraPlayerTargetSetter::Describe(
    engine::Type<VirtualCameraPlayerTargetSetter>& type) {
    type.Namespace("felk.Cam");
    type.Operation("SetPlayer", &VirtualCameraPlayerTargetSetter::SetPlayer);
}

void VirtualCameraPlayerTargetSetter::SetPlayer(engine::Ref<Player> player) {
    if (player) {
        _camera->SetFollow(player->GetTransform());
    }
}

void VirtualCameraPlayerTargetSetter::OnCreate() {
    // Must come before the handler is added, because SetPlayer uses _camera without a check.
    _camera = GetComponent<engine::VirtualCamera>();
    foundation::EventManager::Add<engine::Ref<Player>>(
        GenerateEnumEM::SetPlayer, {this, &VirtualCameraPlayerTargetSetter::SetPlayer})
        .AddTo(_disposal);
}

}  // namespace shell
