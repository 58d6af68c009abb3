/*
 * Explodes spells on contact, from either side. The component on the spell reacts to enemies and
 * walls, through triggers and solid collisions alike, while the one on a target reacts to the
 * spell and also tries to kill its own Damageable. Both call InvokeExplosion, which returns at
 * once for a spell that has already exploded.
 */
#include "game/spells/SpellCollider.h"

#include "combat/damage/Damageable.h"
#include "combat/enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "foundation/events/EventManager.h"
#include "game/spells/SpellController.h"
#include "game/tutorial/Tutorial.h"

namespace game {

void SpellCollider::Describe(engine::Type<SpellCollider>& type) {
    type.Field("_releaseTutorialTag", &SpellCollider::_releaseTutorialTag);
}

void SpellCollider::OnCreate() {
    _controller = GetComponent<SpellController>();
}

void SpellCollider::OnTriggerEnter(engine::Collider& other) {
    Touch(other.GetObject());
}

void SpellCollider::OnCollisionEnter(const engine::Collision& collision) {
    Touch(collision.collider.GetObject());
}

void SpellCollider::Touch(const engine::Object& other) {
    if (other.GetComponent<combat::Enemy>() || other.HasTag("Wall")) {
        _controller->InvokeExplosion();
    }
    // Independent of the test above: a tagged object raises the event whether or not it also
    // explodes the spell.
    if (other.HasTag(_releaseTutorialTag) && !Tutorial::Completed()) {
        foundation::EventManager::Invoke("Tutorial_Obstacle_Contact");
    }
}

void ExplodeSpellTrigger::Describe(engine::Type<ExplodeSpellTrigger>& type) {
    type.Field("_damageable", &ExplodeSpellTrigger::_damageable);
}

void ExplodeSpellTrigger::OnReset() {
    _damageable = GetComponent<combat::Damageable>();
}

void ExplodeSpellTrigger::OnTriggerEnter(engine::Collider& other) {
    if (const auto spell = other.GetComponent<SpellController>()) {
        _damageable->TryKill(0.0f);
        spell->InvokeExplosion();
    }
}

}  // namespace game
