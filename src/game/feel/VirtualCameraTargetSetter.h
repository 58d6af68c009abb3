#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace engine {
class VirtualCamera;
}

namespace game {

enum class CameraEvents {
    SetTarget,  ///< With a new spell's engine::Ref<engine::Transform>.
};
ENGINE_ENUM_NAMES(CameraEvents, SetTarget)

/// While enabled, has the virtual camera on its object follow each new spell.
class VirtualCameraTargetSetter : public engine::Component {
public:
    static void Describe(engine::Type<VirtualCameraTargetSetter>& type);

    void SetTarget(engine::Ref<engine::Transform> target);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool _lookAt = false;  ///< And look at it.

    engine::Ref<engine::VirtualCamera> _camera;
    foundation::EventDisposal _disposal;
};

}  // namespace game
