#pragma once

#include <optional>

#include "engine/ui/Slider.h"
#include "shell/views/FloatView.h"

namespace shell {

/// Shows a fraction as a needle that swings clockwise, through its authored angle at one half.
class SemicircleWithArrowView : public DirectionalFloatView {
public:
    static void Describe(engine::Type<SemicircleWithArrowView>& type);

private:
    void OnCreate() override { InitialAngles(); }
    void InternalSetValue(float normalized) override;

    /// Taken on first use, since a hidden view can be given a value before it is created.
    engine::Vec3 InitialAngles();

    engine::Ref<engine::Transform> _arrow;
    float _maximumAngle = 90.0f;  ///< To either side.
    std::optional<engine::Vec3> _initialAngles;
};

class SliderView : public DirectionalFloatView {
public:
    static void Describe(engine::Type<SliderView>& type);

private:
    void OnReset() override { _slider = GetComponentInChildren<engine::Slider>(); }
    void InternalSetValue(float normalized) override { _slider->SetValue(normalized); }

    engine::Ref<engine::Slider> _slider;
};

}  // namespace shell
