/*
 * Registers the tuning values that enemies share under the names by which the type description
 * knows them. Times come in two units: names that mention milliseconds hold whole milliseconds,
 * which the getters divide by 1000, so 1500 is read as 1.5 seconds, while the corpse time is
 * returned as stored.
 */
#include "combat/enemies/AIConfig.h"

namespace combat {

void AIConfig::Describe(engine::Type<AIConfig>& type) {
    type.Namespace("Movrin.Enemies");
    type.Field("updatePathTime", &AIConfig::_updatePathTime);
    type.Field("_nextPathToleraste", &AIConfig::_nextPathToleraste);
    type.Field("_bloodTemplate", &AIConfig::_bloodTemplate);
    type.Field("_distanceToAttack", &AIConfig::_distanceToAttack);
    type.Field("_delayBetweenAttacksImMiliceconds", &AIConfig::_delayBetweenAttacksImMiliceconds);
    type.Field("_rangeEnemySpell", &AIConfig::_rangeEnemySpell);
    type.Field("_deathMaterial", &AIConfig::_deathMaterial);
    type.Field("_corpseTime", &AIConfig::_corpseTime);
    type.Field("_disposeYPoint", &AIConfig::_disposeYPoint);
    type.Field("_minVelocity", &AIConfig::_minVelocity);
    type.Field("_disposeTimeInMilisecond", &AIConfig::_disposeTimeInMilisecond);
    type.Field("_startSkillVFXDelayInMilisecond", &AIConfig::_startSkillVFXDelayInMilisecond);
}

}  // namespace combat
