/*
 * Swaps the material of one renderer for the death material that AIConfig shares, read at the
 * moment the effect is applied. The renderer must be set.
 */
#include "combat/death/RendererEnemyDeathEffect.h"

#include "combat/enemies/AIConfig.h"

namespace combat {

void RendererEnemyDeathEffect::Describe(engine::Type<RendererEnemyDeathEffect>& type) {
    type.Namespace("Orvandel.Misc.Enemies");
    type.Extends<EnemyDeathEffect>();
    type.Field("_rendererToChangeMaterial", &RendererEnemyDeathEffect::_rendererToChangeMaterial);
}

void RendererEnemyDeathEffect::ApplyInternal() {
    _rendererToChangeMaterial->SetMaterial(AIConfig::Instance()->DeathMaterial());
}

}  // namespace combat
