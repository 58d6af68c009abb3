#pragma once

#include "engine/data/Callbacks.h"
#include "engine/time/Tween.h"

namespace engine {

/// Which of the Tweens operations a TweenAnimation starts.
enum class TweenKind { Move, LocalMove, Rotate, LocalRotate, Scale, PunchScale };
ENGINE_ENUM_NAMES(TweenKind, Move, LocalMove, Rotate, LocalRotate, Scale, PunchScale)

/// A tween of this object's transform that data sets up. Chain several through `onComplete`.
class TweenAnimation : public Component {
public:
    static void Describe(Type<TweenAnimation>& type);

    /// Starts from where the transform is now, in place of this component's running tween.
    void Play();
    void Kill() { _tween.Kill(); }
    bool IsPlaying() const { return _tween.IsRunning(); }

    Callbacks<> Completed;

private:
    void OnStart() override;
    void OnDestroy() override { Kill(); }

    Tween StartTween() const;
    void Complete() { Completed.Invoke(); }

    TweenKind _kind = TweenKind::LocalMove;
    Vec3 _to;
    bool _relative = false;  ///< Whether `_to` is added to the value at the start.
    float _duration = 1.0f;
    float _delay = 0.0f;
    Ease _ease = Ease::Unset;
    int _loops = 1;
    TweenLoop _loop = TweenLoop::Restart;
    TweenUpdate _update = TweenUpdate::Frame;
    bool _autoPlay = false;  ///< Plays when the component starts.
    Tween _tween;
};

}  // namespace engine
