#pragma once

#include "combat/enemies/Enemy.h"

namespace combat {

/// Something that happens when an enemy dies, provided this is enabled at that moment.
class EnemyDeathEffect : public engine::Component {
public:
    static void Describe(engine::Type<EnemyDeathEffect>& type);

    engine::Ref<Enemy> GetEnemy() const { return _enemy; }

    /// Acts on Die, and ignores Destroy.
    void Apply(Enemy::DeathState state);

protected:
    virtual void ApplyInternal() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Enemy> _enemy;
};

}  // namespace combat
