#pragma once

#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "shell/views/FloatView.h"

namespace shell {

/// Shows a fraction as the filled part of an image. It never runs its Events.
class ImageFillView : public DirectionalFloatView {
public:
    static void Describe(engine::Type<ImageFillView>& type);

    void Clear() override;

    engine::Ref<engine::Image> FillingImage;

protected:
    /// Makes the image a filled one; from the left, unless it already is.
    virtual void Prepare();

private:
    void OnReset() override;
    void OnCreate() override { Prepare(); }

    void InternalSetValue(float normalized) override;
    void OnValueChanged(float /*normalized*/) override {}
};

class CircleFillView : public ImageFillView {
public:
    static void Describe(engine::Type<CircleFillView>& type) {
        type.Namespace("Misc.VariableViews.Float.DifferentTypes");
        type.Extends<ImageFillView>();
    }

private:
    void Prepare() override { FillingImage->SetFillMethod(engine::FillMethod::Radial360); }
};

class SemicircleFillView : public CircleFillView {
public:
    static void Describe(engine::Type<SemicircleFillView>& type) {
        type.Namespace("Misc.VariableViews.Float.DifferentTypes");
        type.Extends<CircleFillView>();
    }

private:
    void Prepare() override { FillingImage->SetFillMethod(engine::FillMethod::Radial180); }
};

/// Glides to each new value. The value is taken as it is: the direction has no effect.
class TweenImageFillView : public ImageFillView {
public:
    static void Describe(engine::Type<TweenImageFillView>& type);

    /// A glide that is under way stops where it is, and its `onComplete` never runs.
    void SetValue(float value, float duration, engine::Action onComplete);
    void SetValue(float value, engine::Action onComplete);
    void SetValue(float value) override { SetValue(value, {}); }
    /// Does not stop a glide.
    void SetValueInstantly(float value) { FillingImage->SetFillAmount(value); }

private:
    void OnDestroy() override { _fillingTween.Kill(); }

    float _duration = 0.3f;  ///< Seconds of game time.
    engine::Ease _ease = engine::Ease::Unset;
    engine::Tween _fillingTween;
};

}  // namespace shell
