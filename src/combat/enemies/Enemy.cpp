/*
 * Keeps the list of living enemies and carries each one through death. A health change to 0 or
 * less, or a direct call to Death, leads to Die, which runs once per life, guarded by
 * _isDeadProgress. Removing the object is a separate step, reached through Destroy.
 */
#include "combat/enemies/Enemy.h"

#include "combat/enemies/AIConfig.h"
#include "engine/core/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/events/EventManager.h"

namespace combat {
namespace {

// Shared by the registration and the delayed call, which finds the method by this name; the two
// must match.
constexpr std::string_view kDestroy = "Destroy";

engine::Global<std::vector<engine::Ref<Enemy>>> living;

}  // namespace

void Enemy::Describe(engine::Type<Enemy>& type) {
    type.Namespace("Orvandel.Misc.Enemies");
    type.Operation("Death", &Enemy::Death);
    type.Operation(kDestroy, &Enemy::Destroy);
}

const std::vector<engine::Ref<Enemy>>& Enemy::All() {
    return *living;
}

void Enemy::Death(bool isAutoDestroy) {
    if (!_isDeadProgress) {
        Die();
    }
    // Stands outside the check above, so an enemy that is already dead can still be given its
    // timed removal.
    if (isAutoDestroy) {
        CallAfter(AIConfig::Instance()->CorpseTime(), kDestroy);
    }
}

void Enemy::Destroy() {
    engine::Destroy(GetObject());
    Dead.Invoke(DeathState::Destroy);
    _isDeadProgress = false;
}

void Enemy::OnCreate() {
    _damagable = GetComponent<Damageable>();
    _collision = GetComponent<engine::Collider>();
    _rb = GetComponent<engine::RigidBody>();
}

void Enemy::OnEnable() {
    // A corpse that is switched on again must not return to the list of the living.
    if (!_isDeadProgress) {
        living->push_back(this);
    }
    // The subscription outlasts OnDisable, so that an enemy can still die while it is switched off.
    engine::Event<int>& healthChanged = _damagable->Health()->HealthChanged;
    // Since OnDisable keeps the subscription, a second enabling would otherwise add it twice.
    healthChanged.Remove({this, &Enemy::OnHPChange});
    healthChanged.Add({this, &Enemy::OnHPChange});
}

void Enemy::OnDisable() {
    std::erase(*living, engine::Ref(this));
}

void Enemy::OnHPChange(int health) {
    if (health <= 0) {
        Death(false);
    }
}

void Enemy::Die() {
    // Set before the events, so that a listener that calls Death again does not start a second
    // death.
    _isDeadProgress = true;
    _collision->SetEnabled(false);
    _rb->SetConstraints(engine::BodyConstraints::FreezeAll);
    Dead.Invoke(DeathState::Die);
    foundation::EventManager::Invoke("UpdateTarget");
    std::erase(*living, engine::Ref(this));
}

}  // namespace combat
