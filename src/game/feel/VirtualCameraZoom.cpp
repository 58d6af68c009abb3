/*
 * Tweens a camera's field of view between a default and a zoomed value. While the component is
 * enabled, the pointer events call ZoomIn and ZoomOut; on start, a lens that is not at the default
 * is eased to it.
 */
#include "game/feel/VirtualCameraZoom.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/time/Tween.h"
#include "foundation/events/EventManager.h"
#include "game/input/InputEvents.h"

namespace game {

void VirtualCameraZoom::Describe(engine::Type<VirtualCameraZoom>& type) {
    type.Field("_camera", &VirtualCameraZoom::_camera);
    type.Field("_defaultFov", &VirtualCameraZoom::_defaultFov);
    type.Field("_zoomFov", &VirtualCameraZoom::_zoomFov);
    type.Field("_onZoomIn", &VirtualCameraZoom::_onZoomIn);
    type.Field("_onZoomOut", &VirtualCameraZoom::_onZoomOut);
    type.Field("_tweenParameters", &VirtualCameraZoom::_tweenParameters);
    type.Operation("ZoomIn", &VirtualCameraZoom::ZoomIn);
    type.Operation("ZoomOut", &VirtualCameraZoom::ZoomOut);
}

void VirtualCameraZoom::ZoomIn() {
    TweenTo(_zoomFov);
    // Raised as the zoom begins, not when it is complete.
    _onZoomIn.Invoke();
}

void VirtualCameraZoom::ZoomOut() {
    TweenTo(_defaultFov);
    _onZoomOut.Invoke();
}

// Only the zoomed value is stored. After SetFov(30, 60) the lens stands at 60 and the next ZoomIn
// goes to 30, while ZoomOut still goes to `_defaultFov`.
void VirtualCameraZoom::SetFov(float inValue, float outValue) {
    _camera->SetFieldOfView(outValue);
    _zoomFov = inValue;
}

void VirtualCameraZoom::OnEnable() {
    using foundation::EventManager;
    using enum InputEvents;
    EventManager::Add(PointerDown, {this, &VirtualCameraZoom::ZoomIn}).AddTo(_disposal);
    EventManager::Add(PointerUp, {this, &VirtualCameraZoom::ZoomOut}).AddTo(_disposal);
}

void VirtualCameraZoom::OnStart() {
    if (!engine::Approximately(_camera->FieldOfView(), _defaultFov)) {
        TweenTo(_defaultFov);
    }
}

void VirtualCameraZoom::OnDisable() {
    _disposal.Dispose();
}

void VirtualCameraZoom::TweenTo(float fieldOfView) {
    // The start value is read at the call: turning back at 55 on the way from 70 to 40 starts from
    // 55.
    engine::Tweens::Value(_camera, &engine::VirtualCamera::SetFieldOfView, _camera->FieldOfView(),
                          fieldOfView, _tweenParameters.Duration)
        .SetEase(_tweenParameters.Ease)
        .SetUpdate(_tweenParameters.Update);
}

}  // namespace game
