/*
 * Turns a raw value into a shown one in three overridable steps: NormalizeValue, InternalSetValue
 * to draw, then OnValueChanged. Listeners therefore run after the view has changed.
 */
#include "shell/views/FloatView.h"

namespace shell {

void FloatView::FloatViewEvents::Describe(engine::Type<FloatViewEvents>& type) {
    type.Field("_onValueChanged", &FloatViewEvents::onValueChanged);
}

void FloatView::Describe(engine::Type<FloatView>& type) {
    type.Namespace("Misc.VariableViews.Float");
    type.Extends<ViewBase>();
    type.Field("Events", &FloatView::Events);
    type.Operation("SetValue", &FloatView::SetValue);
    type.Operation("Clear", &FloatView::Clear);
}

void FloatView::SetValue(float value) {
    const float normalized = NormalizeValue(value);
    InternalSetValue(normalized);
    OnValueChanged(normalized);
}

// Takes the same path as any other value, so by default listeners hear of it too.
void FloatView::Clear() {
    SetValue(0.0f);
}

void FloatView::OnValueChanged(float /*normalized*/) {
    Events.onValueChanged.Invoke();
}

float FloatView::NormalizeValue(float value) const {
    return engine::Clamp01(value);
}

void DirectionalFloatView::Describe(engine::Type<DirectionalFloatView>& type) {
    type.Namespace("Misc.VariableViews.Float");
    type.Extends<FloatView>();
    type.Field("_invertDirection", &DirectionalFloatView::_invertDirection);
    type.Operation("ChangeDirection", &DirectionalFloatView::ChangeDirection);
}

float DirectionalFloatView::NormalizeValue(float value) const {
    return FloatView::NormalizeValue(_invertDirection ? 1.0f - value : value);
}

}  // namespace shell
