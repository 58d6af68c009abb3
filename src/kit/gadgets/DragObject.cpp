/*
 * Drags an object over the ground from press to release. OnPressed sets _isDrag and constrains the
 * body; from then on OnFrame follows the pointer, until the release lifts the constraints and
 * fires EndDrag. FollowPointer casts a box along the pointer's ray and moves the object to where
 * it hits.
 */
#include "kit/gadgets/DragObject.h"

#include <array>

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace kit {

namespace {

constexpr float kReach = 900.0f;

// One buffer for all drag objects, overwritten by each cast, so its hits mean nothing outside
// FollowPointer. A cast reports at most 32.
engine::Global<std::array<engine::CastHit, 32>> raycastContainer;

}  // namespace

void DragObject::CallbackEvents::Describe(engine::Type<CallbackEvents>& type) {
    type.Field("StartDrag", &CallbackEvents::StartDrag);
    type.Field("EndDrag", &CallbackEvents::EndDrag);
}

void DragObject::Describe(engine::Type<DragObject>& type) {
    type.Namespace("Misc");
    type.Field("_offset", &DragObject::_offset);
    type.Field("_boxCastSize", &DragObject::_boxCastSize);
    type.Field("_groundMask", &DragObject::_groundMask);
    type.Field("_movingBody", &DragObject::_movingBody);
    type.Field("_moveConstraints", &DragObject::_moveConstraints);
    type.Field("_events", &DragObject::_events);
}

void DragObject::OnPressed() {
    _isDrag = true;
    _movingBody->SetConstraints(_moveConstraints);
    _events.StartDrag.Invoke();
}

void DragObject::OnFrame() {
    if (!_isDrag) {
        return;
    }
    // In the frame of the release the object is not moved again; it stays where the last frame put
    // it.
    if (engine::Input::IsMouseReleased()) {
        _isDrag = false;
        _movingBody->SetConstraints(engine::BodyConstraints::None);
        _events.EndDrag.Invoke();
    } else {
        FollowPointer();
    }
}

void DragObject::FollowPointer() {
    const engine::Ray ray = engine::Camera::Main()->ScreenRay(engine::Input::MousePosition());
    const std::span<engine::CastHit> hits = *raycastContainer;
    const std::size_t count =
        engine::Physics::CastBoxAll(ray, _boxCastSize / 2.0f, hits, kReach, {_groundMask});
    // Of several grounds, the furthest holds.
    for (const engine::CastHit& hit : hits.first(count)) {
        // The object's own collider can be hit too, and must not serve as its ground.
        if (hit.transform.Get() != &GetTransform()) {
            GetTransform().SetPosition(ray.PointAt(hit.distance) + _offset);
        }
    }
}

}  // namespace kit
