#pragma once

#include <vector>

#include "engine/render/Gizmos.h"
#include "game/explosions/Explosion.h"

namespace game {

class SpellMovement;

/// What an explosion on the same object does to each body that it finds.
class ExplosionAction : public engine::Component {
public:
    virtual void OnExplosion(engine::Transform& source, engine::Transform& target,
                             engine::Ref<engine::Transform> targetPart) = 0;
};

/// Runs the ExplosionActions of its object on all that is in reach. Enabled, it explodes by itself
/// on its first frame; a spell keeps it disabled.
class ExplosionComponent : public engine::Component, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<ExplosionComponent>& type);

    void Boom(engine::Ref<engine::Transform> targetPart);
    void Boom() { Boom(nullptr); }
    void ApplyActions(engine::Transform& source, engine::Transform& target,
                      engine::Ref<engine::Transform> targetPart);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDrawGizmosSelected() override;

    engine::Ref<SpellMovement> _movement;  ///< Optional; names the part aimed at.
    Explosion _explosion{3.0f};
    engine::LayerMask _targetLayers;

    std::vector<engine::Ref<ExplosionAction>> _actions;
};

}  // namespace game
