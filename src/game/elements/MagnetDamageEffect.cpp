/*
 * Hangs an enemy from one body part by making that part and the main body kinematic and moving
 * both towards goals on each physics step. StartMagnet sets the goals and starts the Lift routine,
 * which keeps the time; OnPhysicsStep does the moving while _isMagnet is set; StopMagnet and
 * Disable undo it through Release. TryApplyContinuousDamage takes a set _magnetRoutine for a
 * running lift, so the handle has to be cleared when one ends. Apart from lifts, the
 * CollideObservers on the enemy's colliders report floor contact to OnCollided, which deals
 * landing damage.
 */
#include "game/elements/MagnetDamageEffect.h"

#include "combat/damage/Damageable.h"
#include "combat/physics/EntityPhysics.h"
#include "combat/physics/Ragdoll.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "game/elements/EnemyDamagablePart.h"
#include "shell/loop/Player.h"

namespace game {

using combat::MagnetDamageParameter;
using engine::Vec3;

namespace {

// CallAfter is given the operation by this name, so Describe has to register it under the same
// one.
constexpr std::string_view kOnCanDamage = "OnCanDamage";

// Metres.
constexpr float kHangingDrop = 1.5f;    // From the lifted part down to the main body.
constexpr float kFollowingDrop = 2.0f;  // The same under a magnet.
constexpr float kArrivalDistance = 0.1f;

constexpr float kHardLandingSpeed = 0.1f;  // In m/s.
constexpr float kSecondsBetweenLandings = 1.0f;

}  // namespace

void MagnetDamageEffect::Describe(engine::Type<MagnetDamageEffect>& type) {
    type.Field("_entityPhysics", &MagnetDamageEffect::_entityPhysics);
    type.Field("_damageable", &MagnetDamageEffect::_damageable);
    type.Field("_rb", &MagnetDamageEffect::_rb);
    type.Field("_collider", &MagnetDamageEffect::_collider);
    type.Field("_ragdoll", &MagnetDamageEffect::_ragdoll);
    type.Field("_magneticSpeed", &MagnetDamageEffect::_magneticSpeed);
    type.Field("_damageCollision", &MagnetDamageEffect::_damageCollision);
    type.Field("_onApply", &MagnetDamageEffect::_onApply);
    type.Field("_onFinalize", &MagnetDamageEffect::_onFinalize);
    type.Field("_onDeactivate", &MagnetDamageEffect::_onDeactivate);
    type.Operation("StopMagnet", &MagnetDamageEffect::StopMagnet);
    type.Operation("Disable", &MagnetDamageEffect::Disable);
    type.Operation("DisableMassEffect", &MagnetDamageEffect::DisableMassEffect);
    type.Operation("OnCollided", &MagnetDamageEffect::OnCollided);
    type.Operation(kOnCanDamage, &MagnetDamageEffect::OnCanDamage);
}

void MagnetDamageEffect::OnDamageTook(int /*count*/, combat::Team /*team*/, int /*health*/,
                                      const combat::DamageParameterList& damageParameters) {
    if (const auto* lift = combat::FindParameter<MagnetDamageParameter>(damageParameters)) {
        TryApplyContinuousDamage(*lift);
    }
}

void MagnetDamageEffect::TryApplyContinuousDamage(const MagnetDamageParameter& parameter) {
    if (!_magnetRoutine) {
        StartMagnet(parameter);
        return;
    }
    if (parameter.MassEffect && parameter.Magnet != _currentEffect.Magnet) {
        StopMagnet();
        StartMagnet(parameter);
    }
    engine::Log::Info("{}", _wait);
}

void MagnetDamageEffect::StopMagnet() {
    if (Release()) {
        _onFinalize.Invoke();
        foundation::EventManager::Invoke("UpdateTarget");
    }
}

void MagnetDamageEffect::Disable() {
    if (Release()) {
        _onDeactivate.Invoke();
    }
}

void MagnetDamageEffect::OnCreate() {
    if (_entityPhysics) {
        for (const engine::Ref<engine::Collider>& collider : _entityPhysics->Colliders) {
            if (const auto observer = collider->GetComponent<CollideObserver>()) {
                observer->OnCollided.Add({this, &MagnetDamageEffect::OnCollided});
            }
        }
    }
    _damageable->Died.Add({this, &MagnetDamageEffect::Die});
}

void MagnetDamageEffect::OnPhysicsStep() {
    if (!_isMagnet) {
        return;
    }
    // The magnet may move, so the goals are taken anew on each step; a dead enemy keeps its last
    // ones.
    if (_currentEffect.MassEffect && _currentEffect.Magnet && _isAlive) {
        AimAtMagnet(kFollowingDrop);
    }
    if (_target) {
        Pull(*_target, _position);
    }
    if (_rb) {
        Pull(*_rb, _enemyTargetPos);
    }
}

void MagnetDamageEffect::OnDestroy() {
    if (_damageable) {
        _damageable->Died.Remove({this, &MagnetDamageEffect::Die});
    }
}

engine::Ref<engine::RigidBody> MagnetDamageEffect::BodyToLift(
    engine::Ref<engine::Transform> part) const {
    // A named part without a rigid body gives null, and the other choices are not tried.
    if (part) {
        return part->GetComponent<engine::RigidBody>();
    }
    if (_target) {
        return _target;
    }
    const auto parts = _damageable->GetComponent<EnemyDamagablePart>();
    // Checked here because GetPart throws on an empty list.
    if (!parts || parts->Parts().empty()) {
        return nullptr;
    }
    return parts->GetPart()->GetComponent<engine::RigidBody>();
}

void MagnetDamageEffect::StartMagnet(const MagnetDamageParameter& parameter) {
    // Looked up before anything changes, so a failed search leaves a running lift as it was.
    const engine::Ref<engine::RigidBody> lifted = BodyToLift(parameter.MagnetPart);
    if (!lifted) {
        return;
    }
    // Two Lift routines would both count down the one _wait, and the new lift would run out too
    // soon.
    _magnetRoutine.Stop();
    engine::Log::Info("Start Magnet");
    _wait = parameter.Time;
    // SetGoals and AimAtMagnet read _currentEffect and _target, so both are set before the goals.
    _currentEffect = parameter;
    _massEffect = parameter.MassEffect;
    _onApply.Invoke();

    HoldMainBody(true);
    _target = lifted;
    if (_ragdoll) {
        _ragdoll->SetIsActive(true);
        _ragdoll->ResetVelocity();
    }
    lifted->SetKinematic(true);
    SetGoals(parameter);

    // A lift with no time is over before this returns, and must not pass for a running one.
    const engine::RoutineHandle routine = StartRoutine(Lift());
    _magnetRoutine = _isMagnet ? routine : engine::RoutineHandle();
}

void MagnetDamageEffect::SetGoals(const MagnetDamageParameter& parameter) {
    if (parameter.MassEffect && parameter.Magnet) {
        AimAtMagnet(0.0f);
        return;
    }
    // With the player at height 1 and a Direction.y of 3, the part rises to 4 and the main body to
    // 2.5, or to 4 as well in a mass lift without a magnet. Sideways, each stays where it is.
    const float height =
        shell::Player::Instance()->GetTransform().Position().y + parameter.Direction.y;
    _position = _target->Position();
    _position.y = height;
    if (_rb) {
        _enemyTargetPos = _rb->Position();
        _enemyTargetPos.y = parameter.MassEffect ? height : height - kHangingDrop;
    }
}

void MagnetDamageEffect::AimAtMagnet(float drop) {
    // The magnet gives x and y, and the part keeps its own z. For a magnet at (4, 6, 9), a part at
    // z 2 and a drop of 2, the part goes to (4, 6, 2) and the main body to (4, 4, 2).
    _position = _currentEffect.Magnet->Position();
    _position.z = _target->Position().z;
    _enemyTargetPos = _position + engine::kDown * drop;
}

engine::Routine MagnetDamageEffect::Lift() {
    _isMagnet = true;
    // A mass lift waits here without using up _wait, until DisableMassEffect clears the flag.
    while (_massEffect) {
        co_await engine::EndOfFrame();
    }
    while (_wait > 0.0f) {
        engine::Log::Info("{}", _wait);
        co_await engine::NextFrame();
        _wait -= engine::Time::Delta();
    }
    if (_isAlive) {
        StopMagnet();
    }
}

void MagnetDamageEffect::Pull(engine::RigidBody& body, Vec3 goal) {
    const float distance = glm::distance(body.Position(), goal);
    if (distance >= kArrivalDistance) {
        // The step shrinks as the goal comes near: 3 m away, with a _magneticSpeed of 5 and a
        // delta of 0.02 s, it is (3 + 5) * 0.02 = 0.16 m.
        const float step = (distance + _magneticSpeed) * engine::Time::Delta();
        newPos = engine::MoveTowards(body.Position(), goal, step);
        body.MovePosition(newPos);
    }
}

bool MagnetDamageEffect::Release() {
    _magnetRoutine.Stop();
    if (!_ragdoll) {
        return false;
    }
    _isMagnet = false;
    HoldMainBody(false);
    if (_target) {
        _target->SetKinematic(false);
    }
    // At no health it is a corpse already, though its death may be a while in coming.
    if (_isAlive && _damageable->Health()->Current() > 0) {
        _ragdoll->Reset();
    }
    _magnetRoutine = {};
    return true;
}

void MagnetDamageEffect::HoldMainBody(bool held) {
    if (_rb) {
        _rb->SetUseGravity(!held);
        _rb->SetKinematic(held);
    }
    _collider->SetTrigger(held);
}

void MagnetDamageEffect::OnCollided() {
    // Several colliders may touch the floor at once. The flag is dropped before the damage is
    // dealt, so only the first contact costs health until OnCanDamage sets it again.
    if (_canDamageCollision && glm::length(_rb->Velocity()) > kHardLandingSpeed) {
        _canDamageCollision = false;
        _damageable->TryDealDamage(_damageCollision, combat::Team::Player, {});
        CallAfter(kSecondsBetweenLandings, kOnCanDamage);
    }
}

// With _isAlive false, Release no longer resets the ragdoll, Lift no longer calls StopMagnet and
// the goals no longer follow the magnet.
void MagnetDamageEffect::Die(engine::Ref<combat::Damageable> /*damageable*/) {
    _isAlive = false;
    _rb->SetUseGravity(true);
    _rb->SetKinematic(false);
}

void MagnetEffectObserver::Describe(engine::Type<MagnetEffectObserver>& type) {
    type.Field("_magnetEffect", &MagnetEffectObserver::_magnetEffect);
}

// Either event only lets the lift's own time begin to run; the enemy comes down when that is used
// up.
void MagnetEffectObserver::OnCreate() {
    const engine::Action release(&*_magnetEffect, &MagnetDamageEffect::DisableMassEffect);
    foundation::EventManager::Add("EndAOE", release).AddTo(_disposal);
    foundation::EventManager::Add("StartMove", release).AddTo(_disposal);
}

// LayerFloor is static, so all observers share it and each writes the same value.
void CollideObserver::OnCreate() {
    *LayerFloor = engine::LayerNamed("Floor");
}

void CollideObserver::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.object.Layer() == *LayerFloor) {
        OnCollided.Invoke();
    }
}

}  // namespace game
