/*
 * Shows a normalized value as the roll of an arrow, measured from the angle it had at first use.
 */
#include "shell/views/GaugeViews.h"

#include "engine/scene/Transform.h"

namespace shell {

void SemicircleWithArrowView::Describe(engine::Type<SemicircleWithArrowView>& type) {
    type.Namespace("Misc.VariableViews.Float.DifferentTypes");
    type.Extends<DirectionalFloatView>();
    type.Field("_arrow", &SemicircleWithArrowView::_arrow);
    type.Field("_maximumAngle", &SemicircleWithArrowView::_maximumAngle);
}

void SemicircleWithArrowView::InternalSetValue(float normalized) {
    // With the default 90 degrees, 0 adds 90 to the initial roll, 0.25 adds 45 and 1 takes 90
    // away.
    const float roll = InitialAngles().z + engine::Lerp(_maximumAngle, -_maximumAngle, normalized);
    const engine::Vec3 angles = _arrow->LocalEulerAngles();
    _arrow->SetLocalEulerAngles({angles.x, angles.y, roll});
}

engine::Vec3 SemicircleWithArrowView::InitialAngles() {
    // Read only once: later the arrow is already turned, and starting from that angle would add
    // each value to the last.
    if (!_initialAngles) {
        _initialAngles = _arrow->LocalEulerAngles();
    }
    return *_initialAngles;
}

void SliderView::Describe(engine::Type<SliderView>& type) {
    type.Namespace("Misc.VariableViews.Float.DifferentTypes");
    type.Extends<DirectionalFloatView>();
    type.Field("_slider", &SliderView::_slider);
}

}  // namespace shell
