/*
 * Fades out what is nearer to the camera than a target, and fades it back in afterwards. In each
 * frame with a target, FadeableController compares distances over its provider's list and tells
 * each FadeableRenderer which way to fade. The renderer remembers which way it last went, so
 * repeated calls do not restart a fade.
 */
#include "kit/looks/Fadeables.h"

#include <functional>

#include "shell/camera/CameraManager.h"

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Misc.Fadeable";

}  // namespace

void FadeableParameters::Describe(engine::Type<FadeableParameters>& type) {
    type.Namespace(kNamespace);
    type.Field("Enabled", &FadeableParameters::Enabled);
    type.Field("_alpha", &FadeableParameters::_alpha);
    type.Field("_fadeInDuration", &FadeableParameters::_fadeInDuration);
    type.Field("_fadeOutDuration", &FadeableParameters::_fadeOutDuration);
}

void FadeableRenderer::Describe(engine::Type<FadeableRenderer>& type) {
    type.Namespace(kNamespace);
    type.Field("_renderer", &FadeableRenderer::_renderer);
    type.Field("parameters", &FadeableRenderer::_parameters);
    type.Operation("FadeOut", &FadeableRenderer::FadeOut);
    type.Operation("FadeIn", &FadeableRenderer::FadeIn);
    type.Operation("SetParameters", &FadeableRenderer::SetParameters);
    type.Operation("ResetMaterialAlpha", &FadeableRenderer::ResetMaterialAlpha);
}

void FadeableRenderer::FadeOut() {
    if (!_isHided) {
        FadeTo(_parameters.Alpha(), _parameters.FadeOutDuration());
        // Set when the fade starts, not when it ends, so FadeIn can turn it round midway.
        _isHided = true;
    }
}

void FadeableRenderer::FadeIn() {
    if (_isHided) {
        FadeTo(1.0f, _parameters.FadeInDuration());
        // Must follow FadeTo, which replaces the tween.
        _fadeTween.OnComplete({this, &FadeableRenderer::OnFadedIn});
        _isHided = false;
    }
}

void FadeableRenderer::FadeTo(float alpha, float seconds) {
    // Otherwise the old tween would go on setting the alpha too. The new one starts at the present
    // alpha, so a fade turned round at 0.6 goes on from there, but takes its full duration.
    _fadeTween.Kill();
    _fadeTween = engine::Tweens::Value(_renderer, {this, &FadeableRenderer::SetAlpha},
                                       _renderer->OwnMaterial()->color.a, alpha, seconds);
}

void LevelFadeableProvider::Describe(engine::Type<LevelFadeableProvider>& type) {
    type.Namespace(kNamespace);
    type.Field("Components", &LevelFadeableProvider::_components);
}

void FadeableController::Describe(engine::Type<FadeableController>& type) {
    type.Namespace(kNamespace);
    type.Field("_fadeablesProvider", &FadeableController::_fadeablesProvider);
    type.Field("_target", &FadeableController::_target);
    type.Operation("Enable", &FadeableController::Enable);
    type.Operation("Disable", &FadeableController::Disable);
    type.Operation("ShowAll", &FadeableController::ShowAll);
    type.Operation("HideAll", &FadeableController::HideAll);
    type.Operation("Init", &FadeableController::Init);
    type.Operation("UpdateVisibility", &FadeableController::UpdateVisibility);
}

template <class Visit>
void FadeableController::ForEachFadeable(Visit visit) const {
    for (const engine::Ref<FadeableRenderer>& fadeable : _fadeablesProvider->Components()) {
        if (fadeable) {
            std::invoke(visit, *fadeable);
        }
    }
}

float FadeableController::GetDistanceTo(engine::Vec3 target) {
    const engine::Ref<engine::Camera> camera = shell::CameraManager::Instance()->Holder()->Main();
    // Squared, so 3 metres gives 9. That is enough for comparing with another result of this
    // method.
    return engine::SqrLength(target - camera->GetTransform().Position());
}

void FadeableController::Disable() {
    // Without this the next OnFrame could fade things out again.
    _target = nullptr;
    ShowAll();
}

void FadeableController::ShowAll() {
    ForEachFadeable(&FadeableRenderer::FadeIn);
}

void FadeableController::HideAll() {
    ForEachFadeable(&FadeableRenderer::FadeOut);
}

void FadeableController::Init() {
    ForEachFadeable([](FadeableRenderer& fadeable) { fadeable.SetParameters(Parameters()); });
}

void FadeableController::UpdateVisibility(engine::Vec3 targetPosition) {
    // The limit is taken once for the whole pass. With the target 10 away it is 100: a fadeable 6
    // away (36) fades out, on whichever side of the camera it is, and one exactly 10 away fades
    // in.
    ForEachFadeable([limit = GetDistanceTo(targetPosition)](FadeableRenderer& fadeable) {
        if (GetDistanceTo(fadeable.GetTransform().Position()) < limit) {
            fadeable.FadeOut();
        } else {
            fadeable.FadeIn();
        }
    });
}

void FadeableController::OnReset() {
    // Init walks the provider's list, so the provider must be found first.
    _fadeablesProvider = GetComponentInChildren<LevelFadeableProvider>();
    Init();
}

void FadeableController::OnFrame() {
    // While this does not hold, the fadeables stay as they were last told to be.
    if (_target && Parameters().Enabled) {
        UpdateVisibility(_target->Position());
    }
}

}  // namespace kit
