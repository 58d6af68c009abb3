#pragma once

#include <utility>

#include "combat/damage/IDamageParameter.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "game/areas/AreaSpell.h"

namespace game {

/// The ice area: rains volleys of icicles ahead of the player, about as far off as the nearest
/// enemy, for as long as the press is held. With no enemy, a volley is left out.
class IceAOEComponent : public AreaSpell {
public:
    static void Describe(engine::Type<IceAOEComponent>& type);

    /// Sets what each icicle's hit carries.
    void Setup(combat::DamageParameterList parametrs) { damageParameters = std::move(parametrs); }

    combat::DamageParameterList damageParameters;

private:
    void OnStart() override;

    engine::Routine Rain();
    /// `shortfall` is the metres by which it lands short of the enemy, counted from this object.
    void SpawnVolley(float shortfall);
    engine::Vec3 NextIciclePosition(engine::Vec3 centre);

    engine::Ref<engine::Transform> _center;       ///< Icicles take its rotation.
    int _count = 10;                              ///< Icicles in a volley.
    float _radius = 5.0f;                         ///< Metres of scatter along x and along z.
    engine::Ref<engine::Object> _icicleTemplate;  ///< Pooled; its root has a DamageCollider.
    float _frequency = 0.5f;                      ///< Seconds of game time between volleys.
    int _exactlyOn = 5;  ///< Every so many icicles, one falls on the centre.

    int _counter = 0;  ///< Icicles since the last that did.
};

}  // namespace game
