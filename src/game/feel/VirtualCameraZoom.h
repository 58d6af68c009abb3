#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"
#include "foundation/values/TweenParameters.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Zooms a lens in on "PointerDown" and out on "PointerUp". It hears their argument-less form,
/// which no input panel raises: that is left to wiring.
class VirtualCameraZoom : public engine::Component {
public:
    static void Describe(engine::Type<VirtualCameraZoom>& type);

    void ZoomIn();
    void ZoomOut();
    /// Jumps to `outValue`, and makes `inValue` the zoomed field of view.
    void SetFov(float inValue, float outValue);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void TweenTo(float fieldOfView);

    engine::Ref<engine::VirtualCamera> _camera;
    float _defaultFov = 70.0f;  ///< Degrees.
    float _zoomFov = 40.0f;
    engine::Callbacks<> _onZoomIn;
    engine::Callbacks<> _onZoomOut;
    foundation::ExtendedTweenParameters _tweenParameters;

    foundation::EventDisposal _disposal;
};

}  // namespace game
