/*
 * Projects the screen's corners onto a plane and tells whether a point, seen from above, lies
 * between them. The result is cached in the single instance: GetBound computes it on first use,
 * and after a change of camera or screen size RecalculateBound has to be called to renew it.
 * IsContainTopDown goes through GetBound, while the gizmos draw only what is already cached.
 */
#include "kit/gadgets/ScreenBound.h"

#include <array>

#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"
#include "foundation/math/Mathff.h"

namespace kit {

using engine::Vec2;
using engine::Vec3;

void ScreenBound::Describe(engine::Type<ScreenBound>& type) {
    type.Field("_mainCamera", &ScreenBound::_mainCamera);
    type.Field("_offset", &ScreenBound::_offset);
    type.Field("_cameraZOffsetMode", &ScreenBound::_cameraZOffsetMode);
    type.Field("_cameraZOffsetValue", &ScreenBound::_cameraZOffsetValue);
}

ScreenBound::Bound ScreenBound::GetBound() {
    if (!Instance()) {
        throw std::logic_error("Screen bound instacne not found");
    }
    if (!Instance()->_bound) {
        // Either fills _bound or throws, so the dereference below always finds a value.
        RecalculateBound();
    }
    return *Instance()->_bound;
}

void ScreenBound::RecalculateBound() {
    const engine::Ref<ScreenBound> self = Instance();
    if (!self) {
        throw std::logic_error("Screen bound instance not found");
    }
    // Takes shares of the screen and scales them to pixels: (1, 0) on a screen of 1080 by 1920 is
    // the pixel (1080, 0).
    const auto at = [&](float x, float y) {
        return ScreenToWorld(Vec2(x, y) * Vec2(engine::Screen::Size()), *self->_mainCamera);
    };
    // A share of the height as well: 0.9 puts the middle pair of points at nine tenths of it.
    const float top = self->_offset;
    self->_bound = {at(0, 0), at(1, 0), at(0, top), at(1, top), at(0, 1), at(1, 1)};
}

bool ScreenBound::IsContainTopDown(Vec3 pos) {
    const Bound bound = GetBound();
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
    // The diagonal from left up to right down cuts the area into two triangles, and the given
    // corner picks one. A tilted camera sees a trapezoid of ground, for which a plain range check
    // on x and z would be wrong.
    const auto inHalfWith = [&](Vec3 corner) {
        return foundation::Mathff::IsPointInTriangle(flat(pos), flat(bound.LeftUpBound),
                                                     flat(corner), flat(bound.RightDownBound));
    };
    return inHalfWith(bound.LeftDownBound) || inHalfWith(bound.RightUpBound);
}

Vec3 ScreenBound::ScreenToWorld(Vec2 screenPos, const engine::Camera& cam) {
    const engine::Ray ray = cam.ScreenRay(screenPos);
    // A ray that misses the plane counts as distance 0, which yields the ray's origin instead of
    // an error.
    return ray.PointAt(engine::Plane().Intersect(ray).value_or(0.0f));
}

float ScreenBound::GetCameraZOffset(const engine::Camera& cam) const {
    switch (_cameraZOffsetMode) {
        case ZOffsetMode::MinusPos:
            // A camera at z = -10 gives 10 here, and -10 under Pos.
            return -cam.GetTransform().Position().z;
        case ZOffsetMode::Pos:
            return cam.GetTransform().Position().z;
        case ZOffsetMode::Value:
            return _cameraZOffsetValue;
    }
    throw std::out_of_range("no such z offset mode");
}

void ScreenBound::OnDrawGizmos() {
    if (!_bound) {
        return;
    }
    const std::array corners{_bound->LeftDownBound, _bound->LeftUpBound, _bound->RightUpBound,
                             _bound->RightDownBound};
    engine::Gizmos::SetColor(engine::kBlue);
    for (std::size_t index = 0; index < corners.size(); ++index) {
        engine::Gizmos::DrawSphere(corners[index], 1.0f);
        // The remainder joins the last corner, index 3, to index 0 and closes the outline.
        engine::Gizmos::DrawLine(corners[index], corners[(index + 1) % corners.size()]);
    }
}

}  // namespace kit
