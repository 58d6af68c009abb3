#pragma once

#include "engine/camera/VirtualCamera.h"
#include "foundation/events/EventDisposal.h"
#include "foundation/timing/ExtendedComponent.h"

namespace shell {

class Player;

/// Has the virtual camera on this object follow the player that "SetPlayer" hands out.
class VirtualCameraPlayerTargetSetter : public foundation::CoreExtendedComponent {
public:
    static void Describe(engine::Type<VirtualCameraPlayerTargetSetter>& type);

    /// With none, the camera keeps its target.
    void SetPlayer(engine::Ref<Player> player);

private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

    engine::Ref<engine::VirtualCamera> _camera;
    foundation::EventDisposal _disposal;
};

}  // namespace shell
