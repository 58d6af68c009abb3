/*
 * Fades a canvas group between alpha 0 and 1 with a tween, and switches its object on before
 * showing and off after hiding. Enable and Disable share Fade; EnableInstantly uses neither tween
 * nor callback.
 */
#include "shell/roots/CanvasGroupRoot.h"

#include "engine/time/Tween.h"

namespace shell {

void CanvasGroupRoot::Describe(engine::Type<CanvasGroupRoot>& type) {
    type.Namespace("Toolkit.Providers.Root.DifferentTypes");
    type.Field("_canvasGroup", &CanvasGroupRoot::_canvasGroup);
    type.Field("_animationDuration", &CanvasGroupRoot::_animationDuration);
}

void CanvasGroupRoot::Enable(engine::Action onComplete) {
    // Set before the object goes on, or it could appear for a moment at its old alpha.
    _canvasGroup->SetAlpha(0.0f);
    Root().SetActive(true);
    Fade(true, std::move(onComplete));
}

void CanvasGroupRoot::Disable(engine::Action onComplete) {
    Fade(false, std::move(onComplete));
}

void CanvasGroupRoot::Reset(engine::Object& parent) {
    _canvasGroup = parent.GetComponentInChildren<engine::CanvasGroup>();
}

void CanvasGroupRoot::EnableInstantly() {
    _canvasGroup->SetAlpha(1.0f);
    Root().SetActive(true);
}

void CanvasGroupRoot::Fade(bool shown, engine::Action onComplete) const {
    // The fade starts from the present alpha but takes the full duration: from 0.5 down to 0 still
    // lasts 0.2 seconds by default.
    engine::Tweens::Value(_canvasGroup, &engine::CanvasGroup::SetAlpha, _canvasGroup->Alpha(),
                          shown ? 1.0f : 0.0f, _animationDuration)
        .OnComplete([root = engine::Ref(Root()), shown, onComplete = std::move(onComplete)] {
            root->SetActive(shown);
            onComplete();
        });
}

}  // namespace shell
