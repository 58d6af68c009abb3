#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace combat {
class Damageable;
}

namespace game {

class SpellController;

/// Explodes the spell on its object when that touches an enemy or something tagged "Wall".
class SpellCollider : public engine::Component, public engine::IContactListener {
public:
    static void Describe(engine::Type<SpellCollider>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Touch(const engine::Object& other);

    std::string _releaseTutorialTag = "Obstacle";  ///< The guided tutorial hears of these.

    engine::Ref<SpellController> _controller;
};

/// Dies of a spell that enters its trigger, and explodes that spell.
class ExplodeSpellTrigger : public engine::Component, public engine::IContactListener {
public:
    static void Describe(engine::Type<ExplodeSpellTrigger>& type);

private:
    void OnReset() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<combat::Damageable> _damageable;
};

}  // namespace game
