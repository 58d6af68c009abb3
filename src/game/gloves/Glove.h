#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace foundation {
class StateMachineComponent;
}

namespace game {

class GlovesAnimator;
class SpellCaster;
struct GunVisualData;

/// Shows the phases of an attack on one hand, and casts when that is the main hand. It is enabled
/// only while it prepares.
class Glove : public engine::Component {
public:
    static void Describe(engine::Type<Glove>& type);

    /// StartCharging follows a moment later, even when the spell is long gone by then.
    void OnAttackPreparing(bool main);
    void StartCharging();
    /// The main glove spawns its spell, switched off. Either glove then raises "AttackStarted".
    void OnAttackStarting(bool main, float power);
    /// The main glove switches its spell on.
    void OnSpellCasted(bool main);
    void ResetStates();

    const GunVisualData& GetVisualData() const;
    engine::Ref<engine::Animator> InternalAnimator() const;

private:
    void OnCreate() override { SetEnabled(false); }
    void AdvanceIfMain();

    engine::Ref<SpellCaster> _spellCaster;
    engine::Ref<foundation::StateMachineComponent> _stateMachine;  ///< Of its visual stages.
    engine::Ref<GlovesAnimator> _animator;

    bool _isMain = false;
};

/// A hand. The chosen skin leaves one of its gloves active.
class GunHolder : public engine::Component {
public:
    static void Describe(engine::Type<GunHolder>& type);

    /// The first glove whose object is active, if any.
    engine::Ref<Glove> ActiveGun() const;

private:
    std::vector<engine::Ref<Glove>> _guns;
};

}  // namespace game
