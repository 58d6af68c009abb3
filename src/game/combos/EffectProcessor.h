#pragma once

#include <string_view>
#include <vector>

#include "combat/damage/DamageEffect.h"
#include "combat/damage/DamageParameters.h"
#include "engine/data/Callbacks.h"
#include "engine/time/Routine.h"

namespace combat {
class AIFollowPlayer;
class Damageable;
class EntityPhysics;
class Ragdoll;
}  // namespace combat

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class ContinuousDamageEffect;
class ContinuousDamageRecipient;
class EffectBar;
class EnemyDamagablePart;
class MagnetDamageEffect;

/// Collects the elements of the hits on an enemy into a combo of three, and plays its outcome once
/// the EffectBar has played its own animation. The order of the three does not matter:
///
///     fire    fire    fire     fire pillar      fire    fire    gravity  asteroid
///     ice     ice     ice      snowman          ice     ice     gravity  icicles
///     gravity gravity gravity  dark hole        gravity gravity fire     fireworks
///                                               gravity gravity ice      ice spike
///
/// Fire and ice mixed two to one cancel all that burns or freezes; one of each does nothing.
///
/// A finisher deals `_multiplyDamage` times the damage of its three elements. It kills whatever the
/// health unless `_alive` is set. Finishers may overlap. They switch the ragdoll's object off, so
/// this component must not be on or below that.
class EffectProcessor : public combat::DamageEffect {
public:
    using Combo = std::vector<combat::EffectParameter>;

    static void Describe(engine::Type<EffectProcessor>& type);

    void OnDamageTook(int count, combat::Team team, int health,
                      const combat::DamageParameterList& damageParameters) override;
    /// Adds the element if there is room. A full combo is announced at the end of the frame.
    void TryApply(const combat::EffectParameter& parameter);
    /// Whether the combo is one that cancels.
    bool IsNotCombo() const;
    /// Starts the outcome of a full combo, and empties the combo, full or not.
    void Setup();
    /// Starts the outcome that the combo calls for, if any.
    void ActiveEffect();
    /// The cancel: ends all that burns or freezes.
    engine::Routine DeactivateAllEffect();

    /// Switches the ice on the body parts; that of the trunk is only ever switched off.
    void ActiveIceEffect(bool activate);

    // The finishers and their steps are in Finishers.cpp.
    engine::Routine ActivateFirePillar();
    engine::Routine ActivateFireworks();
    void EnableFireworks();
    engine::Routine ActivateAsteroid();
    void FallTarget();
    void DestroyAsteroidTarget();
    engine::Routine ActivateSnowman();
    engine::Routine ActivateIcicles();
    /// Freezes the enemy and shatters it.
    void FullIceKill();
    engine::Routine ActivateDarkhole();
    engine::Routine ActivateIceSpike();

    /// In m/s. Only the bones fly: the main body is held where it is.
    void ThrowUp(float speed);
    void ActivateRagdoll();
    /// Stands the enemy up where its trunk is, unless it has been killed meanwhile.
    void DeactivateRagdoll();
    /// Waits for a death that is pending, without which the enemy's arena would never end.
    void DestroyEnemy();

    bool CanEffect = false;  ///< Whether hits add their element.

    engine::Event<const Combo&> OnAddEffect;
    engine::Event<> ClearEffects;
    engine::Event<> OnKill;  ///< A finisher is killing the enemy.

    /// The enemy survived the fire pillar, the dark hole or the fireworks.
    engine::Callbacks<> OnFinishFireworks;
    /// It survived the asteroid, which leaves it lying, or the ice spike, which leaves its bones
    /// weightless. Putting that right is up to what is wired here.
    engine::Callbacks<> OnFinishAsteroid;

private:
    /// How many slots hold each element.
    struct Mix {
        bool operator==(const Mix&) const = default;

        int fire = 0;
        int ice = 0;
        int gravity = 0;
    };

    static constexpr Mix kFirePillar{3, 0, 0};
    static constexpr Mix kAsteroid{2, 0, 1};
    static constexpr Mix kSnowman{0, 3, 0};
    static constexpr Mix kIcicles{0, 2, 1};
    static constexpr Mix kDarkhole{0, 0, 3};
    static constexpr Mix kFireworks{1, 0, 2};
    static constexpr Mix kIceSpike{0, 1, 2};

    static constexpr std::string_view kDestroyAsteroidTarget = "DestroyAsteroidTarget";
    static constexpr std::string_view kDestroyEnemy = "DestroyEnemy";

    void OnCreate() override;

    Mix CountElements() const;
    engine::Routine CheckCombo();

    static void DescribeFinishers(engine::Type<EffectProcessor>& type);

    int Damage(Mix mix) const;
    bool Survives(int damage) const;
    void Deal(int damage);
    /// Raises OnKill, and goes on with Dispatch.
    void Kill();
    /// The same, with a spray of ice before the figure goes.
    void Shatter(float deathDelay);
    /// Hides the figure now. The death follows after `deathDelay` seconds.
    void Dispatch(float deathDelay);

    void FreezeBones();
    void HoldMainBody(bool held);

    engine::Vec3 BodyPosition() const;
    void SpawnBlood() const;
    void ShowSnowballs(bool shown);

    engine::Ref<combat::Damageable> _damageable;
    engine::Ref<engine::RigidBody> _rb;  ///< Its object also has the enemy's capsule.
    engine::Ref<EnemyDamagablePart> _enemyParts;
    engine::Ref<combat::EntityPhysics> _physics;
    engine::Ref<combat::Ragdoll> _ragdoll;
    engine::Ref<ContinuousDamageRecipient> _continous;
    engine::Ref<combat::AIFollowPlayer> _ai;
    engine::Ref<EffectBar> _effectBar;
    engine::Ref<ContinuousDamageEffect> _fireDamageEffect;
    engine::Ref<ContinuousDamageEffect> _iceDamageEffect;
    engine::Ref<MagnetDamageEffect> _magnetEffect;
    engine::Ref<engine::Object> _fireEffect;  ///< On the whole body, like the next.
    engine::Ref<engine::Object> _iceEffect;
    std::vector<engine::Ref<engine::Object>> _snowballs;

    int _multiplyDamage = 5;
    bool _alive = false;  ///< Lets an enemy with more health than the damage survive.

    // Speeds are in m/s, times in seconds of game time.
    float _timeBeforeChangeTarget = 1.0f;  ///< From the kill to the death and the removal.
    float _fireworksSpeed = 10.0f;
    float _enableFireworksTime = 0.5f;  ///< From the throw to the burst.
    float _beforeAsteroidUppedSpeed = 5.0f;
    float _toFallAsteroidTime = 0.5f;  ///< From the throw to the fall.
    float _fallSpeed = 20.0f;
    float _enableAsteroidTime = 0.25f;  ///< From the fall to the impact.
    float _snowmanTime = 0.0f;
    float _iceTimeThrowUp = 0.35f;        ///< From the throw to the freezing.
    float _iceTimeLifeBeforeKill = 1.5f;  ///< From the freezing to the outcome.

    // Templates. The copies get no parent, and all but the hole have to remove themselves.
    engine::Ref<engine::Object> _firePillar;
    engine::Ref<engine::Object> _asteroid;  ///< Optional.
    engine::Ref<engine::Object> _firework;
    engine::Ref<engine::Object> _blackhole;
    engine::Ref<engine::Object> _iceSpike;  ///< Placed with its z axis up, like the next.
    engine::Ref<engine::Object> _iceSpikeBlood;

    Combo _currentEffects;
};

}  // namespace game
