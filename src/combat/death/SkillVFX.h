#pragma once

#include "combat/enemies/Enemy.h"

namespace combat {

/// Hides an effect until a while after an enemy's death; AIConfig says how long.
class SkillVFX : public engine::Component {
public:
    static void Describe(engine::Type<SkillVFX>& type);

private:
    void OnCreate() override;

    void OnDead(Enemy::DeathState state);
    engine::Routine ShowLater();

    engine::Ref<Enemy> _enemy;
    engine::Ref<engine::Object> _vfx;
};

}  // namespace combat
