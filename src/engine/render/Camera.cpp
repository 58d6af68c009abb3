/*
 * Converts points between the world, the viewport and the screen, and keeps track of which camera
 * is the main one. The projection matrix and the point conversions all take their extents from
 * HalfExtentsAt, so what is drawn and what is computed agree. Screen points are viewport points
 * scaled by the pixel size, with z left in metres.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Global.h"
#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// In the order of enabling. The front one is the main camera, and when it is disabled the next
// takes over.
Global<std::vector<Ref<Camera>>> mainCameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("main", &Camera::_main);
    type.Field("fieldOfView", &Camera::_fieldOfView);
    type.Field("minAspect", &Camera::_minAspect);
    type.Field("nearClip", &Camera::_nearClip);
    type.Field("farClip", &Camera::_farClip);
    type.Field("orthographic", &Camera::_orthographic);
    type.Field("orthographicSize", &Camera::_orthographicSize);
    type.Field("layers", &Camera::_layers);
    type.Field("frontLayers", &Camera::_frontLayers);
    type.Field("depthTexture", &Camera::_depthTexture);
    type.Operation("SetFieldOfView", &Camera::SetFieldOfView);
}

Ref<Camera> Camera::Main() {
    return mainCameras->empty() ? nullptr : mainCameras->front();
}

Vec2Int Camera::PixelSize() const {
    return Screen::Size();
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

// The inverse of the object's pose: points are first moved by the negated position, then turned by
// the conjugate, which is the inverse of a unit rotation.
Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())),
                          -transform.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // A frustum is defined by its extents at the near plane, hence this depth. The orthographic
    // extents are the same at any depth.
    const Vec2 half = HalfExtentsAt(_nearClip);
    return _orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                         : glm::frustum(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    // The factor of 1 leaves z alone: on a 1920 by 1080 screen, (0.5, 0.5, 7) becomes (960, 540,
    // 7).
    return WorldToViewport(world) * Vec3(PixelSize(), 1.0f);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(PixelSize(), 1.0f));
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = GetTransform().DirectionToLocal(world - GetTransform().Position());
    const Vec2 half = HalfExtentsAt(local.z);
    // In perspective the extents are zero at depth 0, and the guard then gives the centre instead
    // of dividing by zero. Behind the camera they are negative, so x and y come out mirrored.
    const Vec2 centered = half.y != 0.0f ? Vec2(local) / half : Vec2();
    return {centered * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentsAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

Ray Camera::ScreenRay(Vec2 screen) const {
    // Joining a point on the near plane to one on the far plane suits both projections:
    // orthographic rays come out parallel.
    const Vec3 origin = ScreenToWorld({screen, _nearClip});
    return {origin, Normalized(ScreenToWorld({screen, _farClip}) - origin)};
}

void Camera::OnEnable() {
    // `_main` is looked at only here, so changing it on an enabled camera has no effect until it
    // is enabled again.
    if (_main) {
        mainCameras->push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(*mainCameras, Ref(this));
}

Vec2 Camera::HalfExtentsAt(float depth) const {
    const float aspect = Aspect();
    const float height = _orthographic ? _orthographicSize
                                       : depth * std::tan(_fieldOfView * kDegreesToRadians * 0.5f);
    // With `minAspect` 0.5625 and a screen aspect of 0.45 the factor is 1.25, so the half width is
    // 0.45 * 1.25 = 0.5625 times the unscaled height, just as at 9:16. Wider screens get a factor
    // of 1.
    return Vec2(aspect, 1.0f) * height * std::max(1.0f, _minAspect / aspect);
}

}  // namespace engine
