#pragma once

#include "combat/damage/Damageable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"

namespace game {

/// Kills whatever enters its trigger, the immortal too.
class DeathZone : public engine::Component, public engine::IContactListener {
private:
    void OnTriggerEnter(engine::Collider& other) override {
        if (const auto victim = other.GetComponent<combat::Damageable>()) {
            victim->ForceKill();
        }
    }
};

}  // namespace game
