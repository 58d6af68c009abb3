/*
 * Moves or scales a transform with a tween when a root switches. Each Apply picks the tween
 * function and the base value, and Play works out the end value and runs the tween with the shared
 * parameters.
 */
#include "shell/roots/TransformSwitchEffect.h"

#include "engine/time/Tween.h"

namespace shell {

void TransformSwitchEffect::Describe(engine::Type<TransformSwitchEffect>& type) {
    type.Namespace("Toolkit.Providers.Root.Effects");
    type.Field("InitialValue", &TransformSwitchEffect::InitialValue);
}

void TweenedSwitchEffect::Describe(engine::Type<TweenedSwitchEffect>& type) {
    type.Extends<TransformSwitchEffect>();
    type.Field("_delta", &TweenedSwitchEffect::_delta);
    type.Field("_useLocal", &TweenedSwitchEffect::_useLocal);
    type.Field("_tweenParameters", &TweenedSwitchEffect::_tweenParameters);
}

void TweenedSwitchEffect::Play(StartTween start, engine::Transform& target, engine::Vec3 current,
                               engine::Action onComplete) const {
    // A tween still running on the target would pull against the new one.
    engine::Tweens::Kill(target);
    // With _delta (0, 100, 0), InitialValue (0, 0, 0) and a present position of (10, 20, 0), the
    // move ends at (10, 120, 0) under _useLocal and at (0, 100, 0) without it.
    start(target, (_useLocal ? current : InitialValue) + _delta, _tweenParameters.Duration)
        .SetUpdate(_tweenParameters.Update)
        .SetEase(_tweenParameters.Ease)
        .OnComplete(std::move(onComplete));
}

void LocalMoveTransformEffect::Apply(engine::Transform& target, engine::Action onComplete) const {
    Play(&engine::Tweens::LocalMove, target, target.LocalPosition(), std::move(onComplete));
}

void ScaleTransformEffect::Apply(engine::Transform& target, engine::Action onComplete) const {
    target.SetLocalScale(InitialValue);
    // InitialValue is passed as the current value too, so _useLocal changes nothing here: from (0,
    // 0, 0) with _delta (1, 1, 1) the scale ends at (1, 1, 1).
    Play(&engine::Tweens::Scale, target, InitialValue, std::move(onComplete));
}

}  // namespace shell
