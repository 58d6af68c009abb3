/*
 * Turns a press or drag along the track into a value and shows it through an optional fill and
 * handle. Pointer input ends in SetValue, which clamps, stores, shows and then notifies. Reading a
 * position and placing the handle both take HandleShare off the track, so they stay each other's
 * inverse.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Control>();
    type.Field("value", &Slider::_value, &Slider::Show);
    type.Field("vertical", &Slider::_vertical);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
    type.Field("onValueChanged", &Slider::OnValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    // NaN differs from everything, itself included, so it would pass the test below as a change
    // each time.
    value = std::isnan(value) ? 0.0f : Clamp01(value);
    if (value != _value) {
        _value = value;
        Show();
        OnValueChanged.Invoke(value);
    }
}

void Slider::OnEnable() {
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<PointerEvent> local = event.LocalTo(GetTransform());
    if (local && IsInteractable()) {
        const Rect track = UiRect::Of(GetTransform());
        const int axis = _vertical ? 1 : 0;
        const float along = InverseLerp(track.min[axis], track.max[axis], local->position[axis]);
        // Puts the handle's middle under the pointer. With a share of 0.2, 0.1 along gives 0, 0.5
        // gives 0.5 and 0.9 gives 1. The division needs a share below 1.
        SetValue((along - HandleShare() * 0.5f) / (1.0f - HandleShare()));
    }
}

void Slider::Show() {
    if (_fill) {
        _fill->SetFillMethod(_vertical ? FillMethod::Vertical : FillMethod::Horizontal);
        _fill->SetFillAmount(_value);
    }
    if (_handle) {
        const float from = _value * (1.0f - HandleShare());
        const float to = from + HandleShare();
        _handle->SetRegion(_vertical ? Vec4(0.0f, from, 1.0f, to) : Vec4(from, 0.0f, to, 1.0f));
    }
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Extends<Slider>();
    type.Field("handleShare", &Scrollbar::_handleShare);
}

}  // namespace engine
