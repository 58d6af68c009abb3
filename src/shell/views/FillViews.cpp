/*
 * Fills an image in proportion to a value, at once or by a tween. OnCreate runs Prepare, which
 * subclasses override to choose another fill method. The plain view is handed its normalized value
 * through InternalSetValue, while the tween view overrides SetValue and drives the image itself.
 */
#include "shell/views/FillViews.h"

namespace shell {

void ImageFillView::Describe(engine::Type<ImageFillView>& type) {
    type.Namespace("Misc.VariableViews.Float.DifferentTypes");
    type.Extends<DirectionalFloatView>();
    type.Field("FillingImage", &ImageFillView::FillingImage);
}

void ImageFillView::Clear() {
    // SetValue is virtual: in the tween view it starts a glide from the current fill, so emptying
    // the image first makes that glide run from 0 to 0.
    FillingImage->SetFillAmount(0.0f);
    SetValue(0.0f);
}

void ImageFillView::Prepare() {
    if (FillingImage->GetFillMethod() == engine::FillMethod::None) {
        FillingImage->SetFillMethod(engine::FillMethod::Horizontal);
    }
}

void ImageFillView::OnReset() {
    FillingImage = GetComponentInChildren<engine::Image>();
}

void ImageFillView::InternalSetValue(float normalized) {
    FillingImage->SetFillAmount(normalized);
}

void TweenImageFillView::Describe(engine::Type<TweenImageFillView>& type) {
    type.Namespace("Misc.VariableViews.Float.DifferentTypes");
    type.Extends<ImageFillView>();
    type.Field("_duration", &TweenImageFillView::_duration);
    type.Field("_ease", &TweenImageFillView::_ease);
    type.Operation("SetValueInstantly", &TweenImageFillView::SetValueInstantly);
}

void TweenImageFillView::SetValue(float value, float duration, engine::Action onComplete) {
    // Stopped first, or two tweens would write to the same image.
    _fillingTween.Kill();
    _fillingTween = engine::Tweens::Value(FillingImage, &engine::Image::SetFillAmount,
                                          FillingImage->FillAmount(), value, duration)
                        .SetEase(_ease)
                        .OnComplete(std::move(onComplete));
}

void TweenImageFillView::SetValue(float value, engine::Action onComplete) {
    SetValue(value, _duration, std::move(onComplete));
}

}  // namespace shell
