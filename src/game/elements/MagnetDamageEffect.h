#pragma once

#include "combat/damage/DamageEffect.h"
#include "combat/damage/DamageParameters.h"
#include "engine/core/Global.h"
#include "engine/data/Callbacks.h"
#include "engine/physics/ContactListener.h"
#include "engine/time/Routine.h"
#include "foundation/events/EventDisposal.h"

namespace combat {
class Damageable;
class EntityPhysics;
class Ragdoll;
}  // namespace combat

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

/// The gravity lift: hangs an enemy in the air by one body part, limp, for a while. It also makes
/// a hard landing cost health, lifted or not.
///
/// A lift ignores further records, except a mass lift with another magnet. The time of a mass lift
/// runs only from DisableMassEffect. A lift never ends by itself once the enemy is dead.
class MagnetDamageEffect : public combat::DamageEffect {
public:
    static void Describe(engine::Type<MagnetDamageEffect>& type);

    bool IsLifting() const { return _isMagnet; }

    void OnDamageTook(int count, combat::Team team, int health,
                      const combat::DamageParameterList& damageParameters) override;
    void TryApplyContinuousDamage(const combat::MagnetDamageParameter& parameter);
    /// Lifts in place of any lift under way. A record that names no part lifts by the part used
    /// last, or else by any of the enemy's own. With none to be had, nothing happens.
    void StartMagnet(const combat::MagnetDamageParameter& parameter);

    /// Both free the main body and put a living enemy back on its feet, whether or not it was
    /// lifted. Only StopMagnet raises "UpdateTarget".
    void StopMagnet();
    void Disable();

    /// Lets a held mass lift run out.
    void DisableMassEffect() { _massEffect = false; }

    /// A landing. It hurts when the main body is moving, and then not again until OnCanDamage.
    void OnCollided();
    void OnCanDamage() { _canDamageCollision = true; }
    /// Handles the enemy's death.
    void Die(engine::Ref<combat::Damageable> damageable);

    engine::Vec3 newPos;  ///< Where the last pull put a body.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override { _magnetRoutine.Stop(); }
    void OnDestroy() override;

    engine::Ref<engine::RigidBody> BodyToLift(engine::Ref<engine::Transform> part) const;
    void SetGoals(const combat::MagnetDamageParameter& parameter);
    /// The main body hangs `drop` metres lower than the part.
    void AimAtMagnet(float drop);
    engine::Routine Lift();
    void Pull(engine::RigidBody& body, engine::Vec3 goal);
    /// False when there is no ragdoll, without which nothing is restored.
    bool Release();
    void HoldMainBody(bool held);

    engine::Ref<combat::EntityPhysics> _entityPhysics;  ///< Its colliders have the observers.
    engine::Ref<combat::Damageable> _damageable;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<combat::Ragdoll> _ragdoll;
    float _magneticSpeed = 5.0f;  ///< In m/s; the metres still to go are added to it.
    int _damageCollision = 1;
    engine::Callbacks<> _onApply;
    engine::Callbacks<> _onFinalize;    ///< After StopMagnet, and so when the time is up.
    engine::Callbacks<> _onDeactivate;  ///< After Disable.

    combat::MagnetDamageParameter _currentEffect;
    engine::RoutineHandle _magnetRoutine;
    engine::Ref<engine::RigidBody> _target;  ///< The lifted part.
    engine::Vec3 _position;                  ///< The goal of that part.
    engine::Vec3 _enemyTargetPos;            ///< The goal of the main body.
    float _wait = 0.0f;                      ///< Seconds of game time left.
    bool _isMagnet = false;
    bool _massEffect = false;
    bool _isAlive = true;
    bool _canDamageCollision = true;
};

/// Releases a held mass lift when the area spell ends or the player walks on.
class MagnetEffectObserver : public engine::Component {
public:
    static void Describe(engine::Type<MagnetEffectObserver>& type);

private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

    engine::Ref<MagnetDamageEffect> _magnetEffect;
    foundation::EventDisposal _disposal;
};

/// Tells when its collider lands on something of the layer "Floor".
class CollideObserver : public engine::Component, public engine::IContactListener {
public:
    static inline engine::Global<int> LayerFloor;

    engine::Event<> OnCollided;

private:
    void OnCreate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
