#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "foundation/config/ObjectConfig.h"
#include "kit/spells/SpellData.h"

namespace combat {

/// What all enemies share. Every time that it gives is in seconds of game time.
class AIConfig : public foundation::ObjectConfig<AIConfig> {
public:
    static void Describe(engine::Type<AIConfig>& type);

    engine::Ref<engine::Material> DeathMaterial() const { return _deathMaterial; }
    /// How long a corpse lies before it sinks.
    float CorpseTime() const { return _corpseTime; }
    /// The height in the world that it sinks to, and how long that takes.
    float DisposeYPoint() const { return _disposeYPoint; }
    float DisposeTime() const { return ToSeconds(_disposeTimeInMilisecond); }
    float StartSkillVFXDelay() const { return ToSeconds(_startSkillVFXDelayInMilisecond); }

    // No component reads these: each enemy's own fields govern its chase and its attack.
    float UpdatePathTime() const { return _updatePathTime; }
    float NextPathToleraste() const { return _nextPathToleraste; }
    engine::Ref<engine::Object> BloodTemplate() const { return _bloodTemplate; }
    float DistanceToAttack() const { return _distanceToAttack; }
    float DelayBetweenAttacks() const { return ToSeconds(_delayBetweenAttacksImMiliceconds); }
    const kit::SpellData& RangeEnemySpell() const { return _rangeEnemySpell; }
    float MINVelocity() const { return _minVelocity; }

private:
    static float ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

    float _updatePathTime = 0.0f;
    float _nextPathToleraste = 0.1f;
    engine::Ref<engine::Object> _bloodTemplate;
    float _distanceToAttack = 2.0f;
    int _delayBetweenAttacksImMiliceconds = 0;
    kit::SpellData _rangeEnemySpell;
    engine::Ref<engine::Material> _deathMaterial;
    float _corpseTime = 0.0f;
    float _disposeYPoint = 0.0f;
    float _minVelocity = 0.1f;
    int _disposeTimeInMilisecond = 0;
    int _startSkillVFXDelayInMilisecond = 0;
};

}  // namespace combat
