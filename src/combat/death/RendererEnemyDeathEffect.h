#pragma once

#include "combat/death/EnemyDeathEffect.h"
#include "engine/render/Renderer.h"

namespace combat {

/// Gives the corpse AIConfig's death material.
class RendererEnemyDeathEffect : public EnemyDeathEffect {
public:
    static void Describe(engine::Type<RendererEnemyDeathEffect>& type);

private:
    void ApplyInternal() override;

    engine::Ref<engine::Renderer> _rendererToChangeMaterial;
};

}  // namespace combat
