#pragma once

#include "combat/damage/Damageable.h"
#include "engine/render/Gizmos.h"
#include "foundation/scene/IterationFilter.h"

namespace combat {

/// Every frame, points its object straight at the nearest living member of an entity's own team.
/// That entity counts too, so on its own object this never turns.
class LookAtNearestEnemy : public engine::Component, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<LookAtNearestEnemy>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDrawGizmosSelected() override;

    engine::Ref<Damageable> _damagable;
    foundation::IterationFilter<Damageable> _iterationFilter;
    engine::Vec3 _dir;
};

}  // namespace combat
