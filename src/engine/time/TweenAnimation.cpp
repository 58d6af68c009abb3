/*
 * Plays one tween on the object's own transform, with settings that Describe ties to names in the
 * data. Play has StartTween choose the Tweens call and then applies the other settings through the
 * returned handle; when the tween finishes, Complete passes that on to the Completed callbacks.
 */
#include "engine/time/TweenAnimation.h"

namespace engine {

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Field("kind", &TweenAnimation::_kind);
    type.Field("to", &TweenAnimation::_to);
    type.Field("relative", &TweenAnimation::_relative);
    type.Field("duration", &TweenAnimation::_duration);
    type.Field("delay", &TweenAnimation::_delay);
    type.Field("ease", &TweenAnimation::_ease);
    type.Field("loops", &TweenAnimation::_loops);
    type.Field("loop", &TweenAnimation::_loop);
    type.Field("update", &TweenAnimation::_update);
    type.Field("autoPlay", &TweenAnimation::_autoPlay);
    type.Field("onComplete", &TweenAnimation::Completed);
    type.Operation("Play", &TweenAnimation::Play);
    type.Operation("Kill", &TweenAnimation::Kill);
}

void TweenAnimation::Play() {
    // Otherwise the old tween would go on writing to the transform alongside the new one.
    Kill();
    _tween = StartTween()
                 .SetEase(_ease)
                 .SetDelay(_delay)
                 .SetLoops(_loops, _loop)
                 .SetUpdate(_update)
                 .OnComplete({this, &TweenAnimation::Complete});
}

void TweenAnimation::OnStart() {
    if (_autoPlay) {
        Play();
    }
}

Tween TweenAnimation::StartTween() const {
    constexpr int kPunchVibrato = 10;
    Transform& target = GetTransform();
    // With present 3 and _to 2, a relative goal is 5. Rotate still takes the short way there, so a
    // relative 270 turns by -90.
    const auto goal = [this](Vec3 present) { return _relative ? present + _to : _to; };
    switch (_kind) {
        case TweenKind::Move:
            return Tweens::Move(target, goal(target.Position()), _duration);
        case TweenKind::LocalMove:
            return Tweens::LocalMove(target, goal(target.LocalPosition()), _duration);
        case TweenKind::Rotate:
            return Tweens::Rotate(target, goal(target.EulerAngles()), _duration);
        case TweenKind::LocalRotate:
            return Tweens::LocalRotate(target, goal(target.LocalEulerAngles()), _duration);
        case TweenKind::Scale:
            return Tweens::Scale(target, goal(target.LocalScale()), _duration);
        case TweenKind::PunchScale:
            // Here _to is the punch itself, so _relative has no effect.
            return Tweens::PunchScale(target, _to, _duration, kPunchVibrato, 1.0f);
    }
    // An empty handle, on which the setters in Play do nothing.
    return {};
}

}  // namespace engine
