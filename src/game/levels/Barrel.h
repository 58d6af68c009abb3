#pragma once

#include <vector>

#include "combat/damage/Elements.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace combat {
class Damageable;
}

namespace game {

/// A prop with a look for each element. A spell's touch kills the look that is shown; what that
/// sets off is wired to the look's death.
class Barrel : public engine::Component, public engine::IContactListener {
public:
    static void Describe(engine::Type<Barrel>& type);

    /// Earth shows no look at all.
    void Init(combat::ContinuousDamageType type);
    void Explode();

    combat::ContinuousDamageType Type = combat::ContinuousDamageType::Fire;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Touch(const engine::Object& other);
    void ShowIf(combat::ContinuousDamageType type, engine::Object& look);

    engine::Ref<engine::Object> _fire;
    engine::Ref<engine::Object> _ice;
    engine::Ref<engine::Object> _gravity;
    std::vector<engine::Ref<engine::Collider>> _colliders;  ///< Switched off when it explodes.

    engine::Ref<combat::Damageable> _damageable;
};

}  // namespace game
