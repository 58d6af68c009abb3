/*
 * Turns a held pointer into a direction of at most length 1. Drags, release and disabling all go
 * through Tilt, which keeps the handle in step with the direction.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/UiRect.h"

namespace engine {

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("radius", &Joystick::_radius);
    type.Field("floating", &Joystick::_floating);
    type.Field("handle", &Joystick::_handle);
}

void Joystick::OnDisable() {
    Tilt({});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
    Tilt({});
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (const std::optional<PointerEvent> local = event.LocalTo(GetTransform())) {
        const Vec2 center = _floating ? local->pressPosition : UiRect::Of(GetTransform()).Center();
        // With a radius of 150, a pointer 75 units to the right gives 0.5. The floor of 1 avoids
        // dividing by zero.
        Tilt(ClampLength((local->position - center) / std::max(_radius, 1.0f), 1.0f));
    }
}

void Joystick::Tilt(Vec2 direction) {
    _direction = direction;
    if (_handle) {
        _handle->SetOffset(direction * _radius);
    }
}

}  // namespace engine
