#pragma once

#include <cstdint>

#include "engine/core/Handler.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"

namespace engine {

/// When a tween advances, and by which clock.
enum class TweenUpdate {
    Frame,        ///< Every frame, in game time.
    PhysicsStep,  ///< Every physics step, before the bodies move.
    RealTime,     ///< Every frame, whatever the time scale.
};
ENGINE_ENUM_NAMES(TweenUpdate, Frame, PhysicsStep, RealTime)

enum class TweenLoop { Restart, BackAndForth };
ENGINE_ENUM_NAMES(TweenLoop, Restart, BackAndForth)

/// Names a tween that Tweens started. Dropping the handle leaves the tween running; on an empty
/// handle, or once the tween has ended, every operation does nothing.
///
///     _fade = Tweens::Value(_group, &CanvasGroup::SetAlpha, _group->Alpha(), 0.0f, 0.2f)
///                 .SetEase(Ease::Linear)
///                 .OnComplete({this, &Hint::Hide});
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetUpdate(TweenUpdate update) const;
    /// Seconds before the first change.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or kForever.
    Tween SetLoops(int count, TweenLoop loop = TweenLoop::Restart) const;
    /// Runs after every change, the last included.
    Tween OnUpdate(Action action) const;
    /// Runs once the end value is in place; never for a tween that was killed.
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// Stops it where it is.
    void Kill() const;

private:
    friend class TweenRunner;

    explicit Tween(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

/// Starts changes that take time. A tween goes from the value at the call, first moves at the next
/// turn of its update kind (even with no duration), and dies with its target; deactivating the
/// target does not stop it. Tweens run oldest first. An unset target throws. Starting one
/// allocates nothing, so it can be done every frame.
class Tweens {
public:
    /// Hands `apply` the values from `from` to `to`.
    static Tween Value(Ref<Managed> target, Handler<float> apply, float from, float to,
                       float seconds);

    /// The same through a setter of the target: fades, fills, fields of view.
    template <class Target, class Class>
    static Tween Value(const Ref<Target>& target, void (Class::*set)(float), float from, float to,
                       float seconds) {
        return Value(target, Handler<float>(&*target, set), from, to, seconds);
    }

    static Tween Move(Ref<Transform> target, Vec3 to, float seconds);
    static Tween LocalMove(Ref<Transform> target, Vec3 to, float seconds);
    /// These two leave the other axes free.
    static Tween MoveY(Ref<Transform> target, float to, float seconds);
    static Tween LocalMoveY(Ref<Transform> target, float to, float seconds);

    /// To world Euler angles, each the short way round.
    static Tween Rotate(Ref<Transform> target, Vec3 to, float seconds);
    /// To local Euler angles as they are written: from 0, 720 is two turns.
    static Tween LocalRotate(Ref<Transform> target, Vec3 to, float seconds);

    static Tween Scale(Ref<Transform> target, Vec3 to, float seconds);
    /// Swells the local scale by `punch` and lets it swing back to what it was. `vibrato` is swings
    /// a second (there is always one out and one back); `elasticity`, 0..1, is how far they go
    /// below the starting scale.
    static Tween PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato,
                            float elasticity);

    /// Stops every tween of that target where it is. Nothing happens for a dead Ref.
    static void Kill(Ref<Managed> target);

    /// How many are running.
    static int Count();
};

namespace detail {
void StartTweens();
}

}  // namespace engine
