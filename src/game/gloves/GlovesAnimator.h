#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// Sets the parameters of a glove's animator: the triggers Idle, Preparing, Recharge and Fire, and
/// the bools Main and Alternative.
class GlovesAnimator : public engine::Component {
public:
    static void Describe(engine::Type<GlovesAnimator>& type);

    void MarkIdle(bool main);
    void MarkPreparing(bool main);
    void MarkCharging(bool main);
    /// Also raises "AttackStarted".
    void MarkFire(bool main);
    /// Jumps to the state Attack.
    void MarkFireFust(bool main);
    void MarkAlternative(bool alternative);

    engine::Ref<engine::Animator> InternalAnimator() const { return _animator; }

private:
    void Mark(std::string_view trigger, bool main);

    engine::Ref<engine::Animator> _animator;
};

/// What the events of a glove's clips call.
class GlovesAnimationTriggers : public engine::Component {
public:
    static void Describe(engine::Type<GlovesAnimationTriggers>& type);

    /// Starts an attack that was held back.
    void OnChargingCompleted();
    void OnBeginFire();
};

/// Passes on the event with which a charge effect's clip ends, also to the guided tutorial.
class ChargeEffectForwarder : public engine::Component {
public:
    static void Describe(engine::Type<ChargeEffectForwarder>& type);

    void OnCharged();

private:
    engine::Callbacks<> _onCharged;
};

}  // namespace game
