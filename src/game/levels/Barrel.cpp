/*
 * Keeps one elemental look of a prop active and kills it when a spell touches the prop. Init turns
 * on the matching look and remembers its Damageable, the one that Explode later kills. Solid and
 * trigger contacts meet in Touch, which lets through just the objects that carry a
 * SpellController. OnCreate chooses Fire, so there is something to kill before EnvironmentManager
 * assigns another element.
 */
#include "game/levels/Barrel.h"

#include "combat/damage/Damageable.h"
#include "engine/physics/Collider.h"
#include "game/levels/EnvironmentManager.h"
#include "game/spells/SpellController.h"

namespace game {

using combat::ContinuousDamageType;

void Barrel::Describe(engine::Type<Barrel>& type) {
    type.Field("Type", &Barrel::Type);
    type.Field("_fire", &Barrel::_fire);
    type.Field("_ice", &Barrel::_ice);
    type.Field("_gravity", &Barrel::_gravity);
    type.Field("_colliders", &Barrel::_colliders);
    type.Operation("Init", &Barrel::Init);
    type.Operation("Explode", &Barrel::Explode);
}

// Type has to be set first, because ShowIf compares against it. Init(Ice), for example, hides
// fire, shows ice and takes its Damageable, then hides gravity.
void Barrel::Init(ContinuousDamageType type) {
    Type = type;
    ShowIf(ContinuousDamageType::Fire, *_fire);
    ShowIf(ContinuousDamageType::Ice, *_ice);
    ShowIf(ContinuousDamageType::Gravity, *_gravity);
}

void Barrel::Explode() {
    _damageable->ForceKill();
    for (const engine::Ref<engine::Collider>& collider : _colliders) {
        collider->SetEnabled(false);
    }
}

void Barrel::OnCreate() {
    Init(ContinuousDamageType::Fire);
}

void Barrel::OnStart() {
    EnvironmentManager::Instance()->Register(this);
}

void Barrel::OnCollisionEnter(const engine::Collision& collision) {
    Touch(collision.object);
}

void Barrel::OnTriggerEnter(engine::Collider& other) {
    Touch(other.GetObject());
}

void Barrel::Touch(const engine::Object& other) {
    if (other.GetComponent<SpellController>()) {
        Explode();
    }
}

void Barrel::ShowIf(ContinuousDamageType type, engine::Object& look) {
    look.SetActive(Type == type);
    if (Type == type) {
        _damageable = look.GetComponent<combat::Damageable>();
    }
}

}  // namespace game
