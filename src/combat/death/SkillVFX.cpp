/*
 * Switches the effect object off at creation and on again once AIConfig's delay has run after the
 * enemy's death.
 */
#include "combat/death/SkillVFX.h"

#include "combat/enemies/AIConfig.h"

namespace combat {

void SkillVFX::Describe(engine::Type<SkillVFX>& type) {
    type.Namespace("Movrin.Enemies");
    type.Field("_enemy", &SkillVFX::_enemy);
    type.Field("_vfx", &SkillVFX::_vfx);
}

void SkillVFX::OnCreate() {
    _enemy->Dead.Add({this, &SkillVFX::OnDead});
    _vfx->SetActive(false);
}

void SkillVFX::OnDead(Enemy::DeathState state) {
    // Dead also reports Destroy, which must not start a second wait.
    if (state == Enemy::DeathState::Die) {
        StartRoutine(ShowLater());
    }
}

engine::Routine SkillVFX::ShowLater() {
    const float delay = AIConfig::Instance()->StartSkillVFXDelay();
    co_await engine::Seconds(delay);
    _vfx->SetActive(true);
}

}  // namespace combat
