#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "foundation/timing/ExtendedComponent.h"
#include "kit/looks/ComponentProvider.h"

namespace kit {

class FadeableParameters {
public:
    static void Describe(engine::Type<FadeableParameters>& type);

    /// What is left of a faded renderer.
    float Alpha() const { return _alpha; }
    /// Seconds of game time.
    float FadeInDuration() const { return _fadeInDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }

    bool Enabled = true;

private:
    float _alpha = 0.2f;
    float _fadeInDuration = 1.0f;
    float _fadeOutDuration = 1.0f;
};

/// Fades a renderer's own copy of its material. Asking for the state it is in costs nothing; asking
/// for the other turns a running fade round where it is.
class FadeableRenderer : public foundation::CoreExtendedComponent {
public:
    static void Describe(engine::Type<FadeableRenderer>& type);

    bool IsHided() const { return _isHided; }
    void FadeOut();
    void FadeIn();
    void SetParameters(const FadeableParameters& parameters) { _parameters = parameters; }
    void ResetMaterialAlpha(engine::Ref<engine::Material> material) { material->color.a = 1.0f; }

private:
    void OnReset() override { _renderer = GetComponentInChildren<engine::Renderer>(); }
    void FadeTo(float alpha, float seconds);
    void SetAlpha(float alpha) { _renderer->OwnMaterial()->color.a = alpha; }
    void OnFadedIn() { ResetMaterialAlpha(_renderer->OwnMaterial()); }

    engine::Ref<engine::Renderer> _renderer;
    FadeableParameters _parameters;
    bool _isHided = false;
    engine::Tween _fadeTween;
};

class LevelFadeableProvider : public ComponentProvider<FadeableRenderer> {
public:
    static void Describe(engine::Type<LevelFadeableProvider>& type);

    const List& Components() const override { return _components; }
    void SetComponents(List components) override { _components = std::move(components); }

private:
    List _components;
};

/// Fades whatever is nearer to the camera rig's camera than a target is, so that it stays in sight.
class FadeableController : public engine::Component {
public:
    static void Describe(engine::Type<FadeableController>& type);

    /// Always the defaults.
    static FadeableParameters Parameters() { return {}; }
    /// From the camera, squared.
    static float GetDistanceTo(engine::Vec3 target);

    void Enable(engine::Ref<engine::Transform> target) { _target = target; }
    /// Forgets the target and shows everything.
    void Disable();
    void ShowAll();
    void HideAll();
    /// Gives every renderer the default parameters.
    void Init();
    void UpdateVisibility(engine::Vec3 targetPosition);

private:
    void OnReset() override;
    void OnFrame() override;

    /// Passes over those that were destroyed.
    template <class Visit>
    void ForEachFadeable(Visit visit) const;

    engine::Ref<LevelFadeableProvider> _fadeablesProvider;
    engine::Ref<engine::Transform> _target;
};

}  // namespace kit
