/*
 * Changes values over time from one global list. The Tweens functions describe a change as a
 * start, an end and a write function; TweenRunner numbers and appends it, and the returned Tween
 * finds it again by that number. Advance serves physics-step tweens at Moment::Simulate and the
 * others at Moment::Timers, and Step moves the clock, writes the eased value and runs the
 * callbacks. Finishing, killing or failing only unsets the target; the sweep at the end of Advance
 * removes the entry.
 */
#include "engine/time/Tween.h"

#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct TweenState {
    /// Puts in place the value that lies at `share` of the way.
    using Write = void (*)(const TweenState& tween, float share);

    bool IsAlive() const { return static_cast<bool>(target); }
    // The cast is unchecked, so only write functions of tweens that were started with a
    // Ref<Transform> may call this.
    Transform& TargetTransform() const { return static_cast<Transform&>(*target); }
    /// Exact at both ends.
    Vec3 At(float share) const { return share == 1.0f ? to : LerpUnclamped(from, to, share); }

    Ref<Managed> target;  ///< Unset once the tween has ended.
    Write write = nullptr;
    Vec3 from;
    Vec3 to;
    float duration = 0.0f;
    Handler<float> apply;
    int swings = 0;
    float elasticity = 0.0f;

    // The Tweens functions fill the fields above by position, so their order matters. From here
    // on, TweenRunner and the setters of Tween fill them in.
    std::uint64_t id = 0;
    double elapsed = 0.0;  ///< Below zero during the delay.
    Ease ease = Ease::Unset;
    TweenUpdate update = TweenUpdate::Frame;
    int loops = 1;
    TweenLoop loop = TweenLoop::Restart;
    Action onUpdate;
    Action onComplete;
};

/// In order of id. Any call into the game can add to it, which moves the elements.
Global<std::vector<TweenState>> tweens;
// Ids only grow, which keeps the list sorted as tweens are appended and lets FindTween search it
// by halves.
Global<std::uint64_t> lastId;

// Null for a tween that has ended, even if its entry is still waiting for the sweep. The pointer
// holds only until the list next changes.
TweenState* FindTween(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(*tweens, id, {}, &TweenState::id);
    return found != tweens->end() && found->id == id && found->IsAlive() ? &*found : nullptr;
}

template <class Value>
void Set(std::uint64_t id, Value TweenState::*member, Value value) {
    if (TweenState* tween = FindTween(id)) {
        tween->*member = std::move(value);
    }
}

// The delay is not part of the total: 3 loops of 0.5 s finish when elapsed reaches 1.5.
bool HasFinished(const TweenState& tween) {
    return tween.loops != Tween::kForever &&
           Time::Reached(tween.elapsed, static_cast<double>(tween.duration) * tween.loops);
}

/// Where the tween is within its loop, 0..1, before easing.
float Progress(const TweenState& tween) {
    const bool turnsBack = tween.loop == TweenLoop::BackAndForth;
    // Must come before the division: it catches a zero duration, and at the exact end fmod would
    // give 0 where a restarting tween needs 1. An even number of loops back and forth ends at the
    // start value.
    if (HasFinished(tween) || tween.duration <= 0.0f) {
        return turnsBack && tween.loops % 2 == 0 ? 0.0f : 1.0f;
    }
    // With duration 2 and elapsed 2.5 the quotient is 1.25: a restarting tween is at 0.25, one
    // going back and forth at 2 - 1.25 = 0.75.
    const double laps = std::fmod(tween.elapsed / tween.duration, turnsBack ? 2.0 : 1.0);
    return static_cast<float>(laps > 1.0 ? 2.0 - laps : laps);
}

void Step(std::size_t index, float delta) {
    // Looks the element up anew for each use, because the write and the callbacks can start tweens
    // and so move the elements.
    const auto tween = [index]() -> TweenState& { return (*tweens)[index]; };
    tween().elapsed += delta;
    if (tween().elapsed < 0.0) {
        return;
    }
    tween().write(tween(), Eased(tween().ease, Progress(tween())));
    // The write or onUpdate may have killed the tween or destroyed its target, so this is tested
    // again before each callback.
    if (tween().IsAlive()) {
        tween().onUpdate();
    }
    if (tween().IsAlive() && HasFinished(tween())) {
        // Ended before the callback runs, so onComplete finds the tween no longer running and can
        // start its successor.
        tween().target = nullptr;
        tween().onComplete();
    }
}

/// Tweens that are started meanwhile wait for the next turn, so a chain cannot spin.
void Advance(bool inPhysicsStep) {
    const std::size_t count = tweens->size();
    for (std::size_t index = 0; index < count; ++index) {
        const TweenUpdate update = (*tweens)[index].update;
        const Managed* target = (*tweens)[index].target.Get();
        // Frame and RealTime tweens share the turn outside physics; PhysicsStep tweens have the
        // other to themselves.
        if (target == nullptr || (update == TweenUpdate::PhysicsStep) != inPhysicsStep) {
            continue;
        }
        try {
            Step(index, update == TweenUpdate::RealTime ? Time::RealDelta() : Time::Delta());
        } catch (const std::exception& error) {
            // Left running, it would fail again in every frame.
            (*tweens)[index].target = nullptr;
            Log::Exception(error, target);
        }
    }
    // Erasing waits until the loop is over, as it would shift the indexes that Step works with.
    std::erase_if(*tweens, [](const TweenState& tween) { return !tween.IsAlive(); });
}

template <void (Transform::*set)(Vec3)>
void WriteVector(const TweenState& tween, float share) {
    (tween.TargetTransform().*set)(tween.At(share));
}

template <Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3)>
void WriteHeight(const TweenState& tween, float share) {
    // Reads the position afresh each time, so that x and z can be moved by something else
    // meanwhile.
    Transform& transform = tween.TargetTransform();
    Vec3 position = (transform.*get)();
    position.y = tween.At(share).y;
    (transform.*set)(position);
}

void WriteValue(const TweenState& tween, float share) {
    tween.apply(tween.At(share).x);
}

/// Moves from one turning point to the next, each nearer to rest than the one before.
void WritePunch(const TweenState& tween, float share) {
    // With 4 swings and elasticity 1 the points are 0, 1, -2/3, 1/3, 0. Odd ones go out, even ones
    // go below rest. The division needs at least 2 swings, which PunchScale ensures.
    const auto turningPoint = [&tween](int index) {
        if (index <= 0 || index >= tween.swings) {
            return 0.0f;
        }
        const float left =
            static_cast<float>(tween.swings - index) / static_cast<float>(tween.swings - 1);
        return index % 2 == 1 ? left : -left * tween.elasticity;
    };
    // At share 0.375 of 4 swings, along is 1.5: halfway from point 1 to point 2, which gives 1/6
    // of the punch. At share 1 both points are 0, so the scale is back at rest.
    const float along = share * static_cast<float>(tween.swings);
    const int swing = FloorToInt(along);
    const float within = Eased(Ease::InOutSine, along - static_cast<float>(swing));
    tween.TargetTransform().SetLocalScale(
        tween.At(Lerp(turningPoint(swing), turningPoint(swing + 1), within)));
}

}  // namespace

class TweenRunner {
public:
    static Tween Start(TweenState tween) {
        Required(tween.target);
        tween.id = ++*lastId;
        tweens->push_back(std::move(tween));
        return Tween(*lastId);
    }
};

Tween Tween::SetEase(Ease ease) const {
    Set(_id, &TweenState::ease, ease);
    return *this;
}

Tween Tween::SetUpdate(TweenUpdate update) const {
    Set(_id, &TweenState::update, update);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // The type is named because a float argument and a double field would not deduce to one.
    // Elapsed time climbs from -seconds to 0 before anything is written; setting a delay on a
    // tween under way starts it over.
    Set<double>(_id, &TweenState::elapsed, -seconds);
    return *this;
}

Tween Tween::SetLoops(int count, TweenLoop loop) const {
    // Any negative count means forever, and 0 plays once.
    Set(_id, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    Set(_id, &TweenState::loop, loop);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    Set(_id, &TweenState::onUpdate, std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Set(_id, &TweenState::onComplete, std::move(action));
    return *this;
}

bool Tween::IsRunning() const {
    return FindTween(_id) != nullptr;
}

void Tween::Kill() const {
    // Without a target the tween takes no further steps, so neither callback runs again and the
    // value stays as last written.
    Set(_id, &TweenState::target, {});
}

Tween Tweens::Value(Ref<Managed> target, Handler<float> apply, float from, float to,
                    float seconds) {
    // The numbers travel as vectors, and WriteValue reads back x.
    return TweenRunner::Start(
        {target, &WriteValue, Vec3(from), Vec3(to), seconds, std::move(apply)});
}

Tween Tweens::Move(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenRunner::Start(
        {target, &WriteVector<&Transform::SetPosition>, target->Position(), to, seconds});
}

Tween Tweens::LocalMove(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenRunner::Start(
        {target, &WriteVector<&Transform::SetLocalPosition>, target->LocalPosition(), to, seconds});
}

Tween Tweens::MoveY(Ref<Transform> target, float to, float seconds) {
    const auto write = &WriteHeight<&Transform::Position, &Transform::SetPosition>;
    return TweenRunner::Start({target, write, target->Position(), Vec3(to), seconds});
}

Tween Tweens::LocalMoveY(Ref<Transform> target, float to, float seconds) {
    const auto write = &WriteHeight<&Transform::LocalPosition, &Transform::SetLocalPosition>;
    return TweenRunner::Start({target, write, target->LocalPosition(), Vec3(to), seconds});
}

Tween Tweens::Rotate(Ref<Transform> target, Vec3 to, float seconds) {
    const Vec3 from = target->EulerAngles();
    // From 350 to 10 the turn is 20, so the tween runs on to 370 instead of back through 340
    // degrees.
    const Vec3 turn(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    return TweenRunner::Start(
        {target, &WriteVector<&Transform::SetEulerAngles>, from, from + turn, seconds});
}

Tween Tweens::LocalRotate(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenRunner::Start({target, &WriteVector<&Transform::SetLocalEulerAngles>,
                               target->LocalEulerAngles(), to, seconds});
}

Tween Tweens::Scale(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenRunner::Start(
        {target, &WriteVector<&Transform::SetLocalScale>, target->LocalScale(), to, seconds});
}

Tween Tweens::PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato,
                         float elasticity) {
    // Vibrato 10 over 0.5 s makes 5 swings; vibrato 1 over 0.5 s would make 0 and is raised to 2.
    return TweenRunner::Start({
        .target = target,
        .write = &WritePunch,
        .from = target->LocalScale(),
        .to = target->LocalScale() + punch,
        .duration = seconds,
        .swings = std::max(2, FloorToInt(static_cast<float>(vibrato) * seconds)),
        .elasticity = Clamp01(elasticity),
    });
}

void Tweens::Kill(Ref<Managed> target) {
    // Only unsets targets, since a callback can call this while Advance is walking the list.
    for (TweenState& tween : *tweens) {
        if (tween.target == target) {
            tween.target = nullptr;
        }
    }
}

int Tweens::Count() {
    return static_cast<int>(std::ranges::count_if(*tweens, &TweenState::IsAlive));
}

void detail::StartTweens() {
    RunAt(Moment::Simulate, [] { Advance(true); });
    RunAt(Moment::Timers, [] { Advance(false); });
}

}  // namespace engine
