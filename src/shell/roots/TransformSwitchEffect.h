#pragma once

#include "engine/core/Handler.h"
#include "engine/scene/Transform.h"
#include "foundation/values/TweenParameters.h"

namespace shell {

/// What a TransformRoot does to its transform as it shows or hides.
class TransformSwitchEffect : public engine::Record {
public:
    static void Describe(engine::Type<TransformSwitchEffect>& type);

    /// Takes the place of the target's running tweens, whose completions then never run.
    virtual void Apply(engine::Transform& target, engine::Action onComplete) const = 0;

    engine::Vec3 InitialValue;
};

/// An effect that tweens a vector by `_delta`.
class TweenedSwitchEffect : public TransformSwitchEffect {
public:
    static void Describe(engine::Type<TweenedSwitchEffect>& type);

protected:
    using StartTween = engine::Tween (*)(engine::Ref<engine::Transform>, engine::Vec3, float);

    explicit TweenedSwitchEffect(engine::Vec3 delta) : _delta(delta) {}

    void Play(StartTween start, engine::Transform& target, engine::Vec3 current,
              engine::Action onComplete) const;

private:
    engine::Vec3 _delta;
    bool _useLocal = true;  ///< Whether the delta counts from the current value or InitialValue.
    foundation::ExtendedTweenParameters _tweenParameters;
};

class LocalMoveTransformEffect : public TweenedSwitchEffect {
public:
    static void Describe(engine::Type<LocalMoveTransformEffect>& type) {
        type.Namespace("Core.Providers.Root.Effects");
        type.Extends<TweenedSwitchEffect>();
    }

    LocalMoveTransformEffect() : TweenedSwitchEffect({0.0f, 0.5f, 0.0f}) {}

    void Apply(engine::Transform& target, engine::Action onComplete) const override;
};

/// Jumps to InitialValue first, so by default the target grows from nothing to its full size.
class ScaleTransformEffect : public TweenedSwitchEffect {
public:
    static void Describe(engine::Type<ScaleTransformEffect>& type) {
        type.Namespace("Core.Providers.Root.Effects");
        type.Extends<TweenedSwitchEffect>();
    }

    ScaleTransformEffect() : TweenedSwitchEffect(engine::kOne) {}

    void Apply(engine::Transform& target, engine::Action onComplete) const override;
};

}  // namespace shell
