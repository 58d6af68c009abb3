#pragma once

#include <vector>

#include "combat/damage/Damageable.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace combat {

/// An enemy's death bookkeeping. Its object also has the Damageable, a body and a collider.
///
/// It dies the moment its health reaches 0, even when the Damageable's own death is delayed.
class Enemy : public engine::Component {
public:
    enum class DeathState { Die, Destroy };

    static void Describe(engine::Type<Enemy>& type);

    /// The enabled enemies that have not died.
    static const std::vector<engine::Ref<Enemy>>& All();

    engine::Ref<Damageable> Damagable() const { return _damagable; }
    /// True from the death until Destroy.
    bool IsDeadProgress() const { return _isDeadProgress; }

    /// Dies unless it has already. `isAutoDestroy` adds a Destroy after AIConfig's CorpseTime.
    void Death(bool isAutoDestroy);
    /// Destroys the enemy's whole object.
    void Destroy();

    engine::Event<DeathState> Dead;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHPChange(int health);
    void Die();

    engine::Ref<Damageable> _damagable;
    engine::Ref<engine::Collider> _collision;
    engine::Ref<engine::RigidBody> _rb;
    bool _isDeadProgress = false;
};

ENGINE_ENUM_NAMES(Enemy::DeathState, Die, Destroy)

}  // namespace combat
