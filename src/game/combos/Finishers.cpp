/*
 * Plays out the combo finishers on one enemy, as routines that wait between their steps. A
 * finisher works out its damage from the upgrades, compares it with the enemy's health, and then
 * either deals it and shows the effect bar again, or takes a killing path that fires OnKill and
 * ends in DestroyEnemy. Those that throw the enemy hold its main body still while the ragdoll
 * flies, and DeactivateRagdoll later moves the main body to where the ragdoll got to. The asteroid
 * finisher outlives its routine and goes on through delayed calls.
 */
#include <cstdint>

#include "combat/damage/Damageable.h"
#include "combat/enemies/AIFollowPlayer.h"
#include "combat/physics/EntityPhysics.h"
#include "combat/physics/Ragdoll.h"
#include "combat/spawning/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Tween.h"
#include "game/combos/EffectBar.h"
#include "game/combos/EffectProcessor.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/elements/MagnetDamageEffect.h"
#include "game/upgrades/UpgradeManager.h"
#include "meta/Saturate.h"
#include "shell/loop/Player.h"

namespace game {

using combat::SceneObject;
using engine::EndOfFrame;
using engine::kNoRotation;
using engine::kUp;
using engine::Seconds;
using engine::Vec3;

namespace {

// Speeds are in m/s, times in seconds of game time, heights in metres.
constexpr float kPillarThrowSpeed = 3.0f;
constexpr float kPillarThrowTime = 0.1f;
constexpr float kPillarBurnTime = 0.2f;
constexpr float kSnowmanDeathDelay = 1.0f;
constexpr float kIciclesTime = 0.5f;
constexpr float kHoleHeight = 4.0f;
constexpr float kHoleThrowSpeed = 5.0f;
constexpr float kHoleStageTime = 0.5f;
constexpr float kSpikeThrowSpeed = 1.0f;
constexpr float kBloodHeight = 2.0f;

/// The point under or over `position` at the level on which the player stands.
Vec3 OnGround(Vec3 position) {
    return {position.x, shell::Player::Instance()->GetTransform().Position().y, position.z};
}

engine::Quat Tilted() {
    return engine::Euler(-90.0f, 0.0f, 0.0f);
}

}  // namespace

void EffectProcessor::DescribeFinishers(engine::Type<EffectProcessor>& type) {
    type.Field("_multiplyDamage", &EffectProcessor::_multiplyDamage);
    type.Field("_timeBeforeChangeTarget", &EffectProcessor::_timeBeforeChangeTarget);
    type.Field("_alive", &EffectProcessor::_alive);
    type.Field("_fireworksSpeed", &EffectProcessor::_fireworksSpeed);
    type.Field("_enableFireworksTime", &EffectProcessor::_enableFireworksTime);
    type.Field("_beforeAsteroidUppedSpeed", &EffectProcessor::_beforeAsteroidUppedSpeed);
    type.Field("_toFallAsteroidTime", &EffectProcessor::_toFallAsteroidTime);
    type.Field("_fallSpeed", &EffectProcessor::_fallSpeed);
    type.Field("_enableAsteroidTime", &EffectProcessor::_enableAsteroidTime);
    type.Field("_snowmanTime", &EffectProcessor::_snowmanTime);
    type.Field("_iceTimeThrowUp", &EffectProcessor::_iceTimeThrowUp);
    type.Field("_iceTimeLifeBeforeKill", &EffectProcessor::_iceTimeLifeBeforeKill);
    type.Field("_firePillar", &EffectProcessor::_firePillar);
    type.Field("_asteroid", &EffectProcessor::_asteroid);
    type.Field("_firework", &EffectProcessor::_firework);
    type.Field("_blackhole", &EffectProcessor::_blackhole);
    type.Field("_iceSpike", &EffectProcessor::_iceSpike);
    type.Field("_iceSpikeBlood", &EffectProcessor::_iceSpikeBlood);
    type.Field("_snowballs", &EffectProcessor::_snowballs);
    type.Field("OnFinishFireworks", &EffectProcessor::OnFinishFireworks);
    type.Field("OnFinishAsteroid", &EffectProcessor::OnFinishAsteroid);
    type.Operation("ThrowUp", &EffectProcessor::ThrowUp);
    type.Operation("ActivateRagdoll", &EffectProcessor::ActivateRagdoll);
    type.Operation("DeactivateRagdoll", &EffectProcessor::DeactivateRagdoll);
    type.Operation("EnableFireworks", &EffectProcessor::EnableFireworks);
    type.Operation("FallTarget", &EffectProcessor::FallTarget);
    type.Operation("FullIceKill", &EffectProcessor::FullIceKill);
    // CallAfter is given these same two constants, so the registered name and the one used for the
    // delayed call cannot drift apart.
    type.Operation(kDestroyAsteroidTarget, &EffectProcessor::DestroyAsteroidTarget);
    type.Operation(kDestroyEnemy, &EffectProcessor::DestroyEnemy);
}

engine::Routine EffectProcessor::ActivateFirePillar() {
    SceneObject::Spawn(_firePillar, OnGround(BodyPosition()), kNoRotation);
    const int damage = Damage(kFirePillar);
    if (!Survives(damage)) {
        // A doomed enemy is not thrown: it stays in the pillar for 0.2 s and is then killed.
        co_await Seconds(kPillarBurnTime);
        Kill();
        co_return;
    }
    Deal(damage);
    // The throw comes after the damage and is short: at 3 m/s for 0.1 s the body rises by about
    // 0.3 m before it is set down again.
    ThrowUp(kPillarThrowSpeed);
    co_await Seconds(kPillarThrowTime);

    DeactivateRagdoll();
    OnFinishFireworks.Invoke();
    _fireEffect->SetActive(false);
    co_await EndOfFrame();
    _effectBar->Show();
}

engine::Routine EffectProcessor::ActivateFireworks() {
    ThrowUp(_fireworksSpeed);
    _fireEffect->SetActive(true);
    co_await Seconds(_enableFireworksTime);

    EnableFireworks();
    engine::Log::Info("Fireworks");
}

// Second half of the fireworks, which starts with the enemy in the air. It decides by the health
// left at this moment, not by that at the time of the throw.
void EffectProcessor::EnableFireworks() {
    SceneObject::Spawn(_firework, BodyPosition() + kUp, kNoRotation);
    const int damage = Damage(kFireworks);
    if (!Survives(damage)) {
        // Unlike in Kill, the figure is still there for the enemy's death effects.
        OnKill.Invoke();
        _damageable->ForceKill(_timeBeforeChangeTarget);
        _ragdoll->GetObject().SetActive(false);
        CallAfter(_timeBeforeChangeTarget, kDestroyEnemy);
        return;
    }
    Deal(damage);
    _fireEffect->SetActive(false);
    DeactivateRagdoll();
    OnFinishFireworks.Invoke();
    _effectBar->Show();
}

engine::Routine EffectProcessor::ActivateAsteroid() {
    co_await EndOfFrame();

    // The bar stays hidden for the whole flight. DestroyAsteroidTarget shows it again, and only if
    // the enemy survives.
    _effectBar->Hide();
    _magnetEffect->StopMagnet();
    ThrowUp(_beforeAsteroidUppedSpeed);
    _fireEffect->SetActive(true);
    co_await Seconds(_toFallAsteroidTime);

    // The routine ends soon after this call, and the impact follows from the delayed call that
    // FallTarget sets up.
    FallTarget();
    engine::Log::Info("Asteroid");
}

void EffectProcessor::FallTarget() {
    // The velocity is replaced, not added to, so what is left of the upward throw does not slow
    // the fall.
    _physics->SetVelocity(engine::kDown * _fallSpeed);
    CallAfter(_enableAsteroidTime, kDestroyAsteroidTarget);
}

void EffectProcessor::DestroyAsteroidTarget() {
    if (_asteroid) {
        // The impact is placed under this component's own object, not under the body part that the
        // other finishers go by.
        SceneObject::Spawn(_asteroid, OnGround(GetTransform().Position()), kNoRotation);
    }
    const int damage = Damage(kAsteroid);
    if (!Survives(damage)) {
        Kill();
        return;
    }
    OnFinishAsteroid.Invoke();
    _fireEffect->SetActive(false);
    Deal(damage);
    _effectBar->Show();
}

engine::Routine EffectProcessor::ActivateSnowman() {
    ShowSnowballs(true);
    // Damage and verdict are both settled before the wait, so a change of health or upgrades while
    // the snowman stands does not alter the branch taken below.
    const int damage = Damage(kSnowman);
    const bool survives = Survives(damage);
    co_await Seconds(_snowmanTime);

    if (!survives) {
        Shatter(kSnowmanDeathDelay);
        co_return;
    }
    Deal(damage);
    ActiveIceEffect(false);
    ShowSnowballs(false);
    co_await EndOfFrame();
    _effectBar->Show();
}

// Freezes the enemy where it stands, without a throw. The AI is stopped at once and set going
// again only if the enemy survives, after the ice has been taken off.
engine::Routine EffectProcessor::ActivateIcicles() {
    _ai->StopFollowing();
    _iceEffect->SetActive(true);
    ActiveIceEffect(true);
    co_await EndOfFrame();

    _magnetEffect->Disable();
    const int damage = Damage(kIcicles);
    const bool survives = Survives(damage);
    co_await Seconds(kIciclesTime);

    if (survives) {
        _iceEffect->SetActive(false);
        ActiveIceEffect(false);
        _ai->StartFollowing();
        Deal(damage);
        SpawnBlood();
        co_await EndOfFrame();
        _effectBar->Show();
    } else {
        FullIceKill();
    }
    engine::Log::Info("Icicles");
}

// Kills the enemy while it keeps its ice. It switches the ice on itself, because it is also
// registered as an operation and so cannot count on ActivateIcicles having done so.
void EffectProcessor::FullIceKill() {
    OnKill.Invoke();
    _iceEffect->SetActive(true);
    ActiveIceEffect(true);
    Dispatch(_timeBeforeChangeTarget);
    SpawnBlood();
}

engine::Routine EffectProcessor::ActivateDarkhole() {
    co_await EndOfFrame();
    _magnetEffect->Disable();
    co_await EndOfFrame();

    const int damage = Damage(kDarkhole);
    const bool survives = Survives(damage);
    const engine::Ref<engine::Object> hole =
        SceneObject::Spawn(_blackhole, BodyPosition() + kUp * kHoleHeight, kNoRotation);
    // The hole is 4 m above the body. At 5 m/s the body covers at most 2.5 m of that in the 0.5 s
    // stage, if nothing else moves it, and the next stage shrinks it from the hips to nothing.
    ThrowUp(kHoleThrowSpeed);
    co_await Seconds(kHoleStageTime);

    engine::Tweens::Scale(_enemyParts->Hips(), engine::kZero, kHoleStageTime);
    co_await Seconds(kHoleStageTime);

    _effectBar->Hide();
    if (survives) {
        DeactivateRagdoll();
        OnFinishFireworks.Invoke();
        // Undoes the shrinking. The tween takes 0.5 s while the routine waits only for the end of
        // the frame, so the bar is back and the hole gone before the enemy has its full size.
        engine::Tweens::Scale(_enemyParts->Hips(), engine::kOne, kHoleStageTime);
        Deal(damage);
        co_await EndOfFrame();
        _effectBar->Show();
    } else {
        Kill();
    }
    // Both branches must reach this line, since the routine holds the only reference to the hole
    // that it keeps. An early return above would leave the hole in the scene.
    engine::Destroy(hole);
}

engine::Routine EffectProcessor::ActivateIceSpike() {
    co_await EndOfFrame();

    _magnetEffect->Disable();
    ActiveIceEffect(true);
    ThrowUp(kSpikeThrowSpeed);
    SceneObject::Spawn(_iceSpike, OnGround(BodyPosition()), Tilted());
    co_await Seconds(_iceTimeThrowUp);

    // Stops the body in mid-air, at the height that the slow throw has reached by now, and keeps
    // it there until the damage is settled.
    FreezeBones();
    co_await Seconds(_iceTimeLifeBeforeKill);

    const int damage = Damage(kIceSpike);
    if (!Survives(damage)) {
        Shatter(_timeBeforeChangeTarget);
        co_return;
    }
    Deal(damage);
    DeactivateRagdoll();
    // Repeated after the ragdoll has been reset, so that the physics ends up kinematic and without
    // gravity whatever the reset did to it.
    FreezeBones();
    ActiveIceEffect(false);
    OnFinishAsteroid.Invoke();
    co_await EndOfFrame();
    _effectBar->Show();
}

// Weighs each element's upgrade damage by its share in the mix, then multiplies the sum. With 2
// fire and 1 ice, damages of 10 and 5 and a multiplier of 3, that is (20 + 5) * 3 = 75. The
// products are formed in 64 bits because they may not fit an int: 3 * 1,000,000,000 is already
// above 2,147,483,647. Saturate then brings the result back into range.
int EffectProcessor::Damage(Mix mix) const {
    const engine::Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    const int elements = meta::Saturate(std::int64_t{mix.fire} * upgrades->FireDamage() +
                                        std::int64_t{mix.ice} * upgrades->IceDamage() +
                                        std::int64_t{mix.gravity} * upgrades->GravityDamage());
    return meta::Saturate(std::int64_t{_multiplyDamage} * elements);
}

// Damage equal to the health kills: at 50 health, 50 damage is lethal and 49 is not. With _alive
// off, every finisher is lethal whatever the health.
bool EffectProcessor::Survives(int damage) const {
    return _alive && _damageable->Health()->Current() > damage;
}

// For damage that has passed Survives. The lethal paths do not come here but go through ForceKill.
void EffectProcessor::Deal(int damage) {
    _damageable->TryDealDamage(damage, combat::Team::Player, {});
}

void EffectProcessor::Kill() {
    OnKill.Invoke();
    Dispatch(_timeBeforeChangeTarget);
}

void EffectProcessor::Shatter(float deathDelay) {
    OnKill.Invoke();
    SpawnBlood();
    Dispatch(deathDelay);
}

// Common end of the killing paths. Callers fire OnKill first, while the figure is still active.
// The delay given here governs only the death itself, and the removal of the object keeps to
// _timeBeforeChangeTarget.
void EffectProcessor::Dispatch(float deathDelay) {
    _ragdoll->GetObject().SetActive(false);
    _damageable->ForceKill(deathDelay);
    CallAfter(_timeBeforeChangeTarget, kDestroyEnemy);
}

// The removal may come due before the death does. In the snowman's case death takes 1 s, so with a
// _timeBeforeChangeTarget of 0.5 s this runs half a second early, finds the death pending and
// comes back when Died is raised. Destroying the object at once would cut that death short.
void EffectProcessor::DestroyEnemy() {
    if (_damageable->IsDeathPending()) {
        _damageable->Died.Add({this, [this](combat::Damageable&) { DestroyEnemy(); }});
    } else {
        engine::Destroy(_damageable->GetObject());
    }
}

void EffectProcessor::ThrowUp(float speed) {
    ActivateRagdoll();
    // Must follow ActivateRagdoll, which resets the ragdoll's velocity and would wipe out the
    // throw.
    _physics->SetVelocity(kUp * speed);
}

void EffectProcessor::ActivateRagdoll() {
    _ai->StopFollowing();
    HoldMainBody(true);
    _ragdoll->SetIsActive(true);
    _ragdoll->ResetVelocity();
}

void EffectProcessor::DeactivateRagdoll() {
    // An enemy with no health left stays a ragdoll and is not stood up again.
    if (_damageable->Health()->Current() == 0) {
        return;
    }
    // The main body was held in place during the flight. It has to be moved before it gets its
    // physics back, or the enemy would carry on from where it was thrown.
    _damageable->GetTransform().SetPosition(BodyPosition());
    HoldMainBody(false);
    _ragdoll->ResetVelocity();
    _ragdoll->Reset();
}

void EffectProcessor::FreezeBones() {
    _physics->SetKinematic(true);
    _physics->SetGravity(false);
}

// Takes the main body out of the simulation or puts it back. While held it has no gravity, is
// kinematic, and its capsule is only a trigger, so it does not block the flying ragdoll. The
// velocity is cleared both ways, so no old motion returns on release. The capsule must be on the
// same object as _rb.
void EffectProcessor::HoldMainBody(bool held) {
    _rb->SetUseGravity(!held);
    _rb->SetKinematic(held);
    _rb->SetVelocity(engine::kZero);
    _rb->GetComponent<engine::CapsuleCollider>()->SetTrigger(held);
}

Vec3 EffectProcessor::BodyPosition() const {
    return _enemyParts->Body()->Position();
}

void EffectProcessor::SpawnBlood() const {
    // The height is counted from the player's level, not from the body: with the player at y = 1
    // the blood appears at y = 3, however high the enemy hangs.
    SceneObject::Spawn(_iceSpikeBlood, OnGround(BodyPosition()) + kUp * kBloodHeight, Tilted());
}

void EffectProcessor::ShowSnowballs(bool shown) {
    for (const engine::Ref<engine::Object>& snowball : _snowballs) {
        snowball->SetActive(shown);
    }
}

}  // namespace game
