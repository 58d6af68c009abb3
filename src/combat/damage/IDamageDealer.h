#pragma once

#include "combat/damage/Team.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace combat {

class Damageable;

/// A source of hits.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;

    virtual Team SourceTeam() const = 0;
    virtual int DamageCount() const = 0;
    virtual float Force() const = 0;

    /// `targetPart` is the body part that was aimed at, if any.
    virtual void DealDamage(engine::Ref<Damageable> target,
                            engine::Ref<engine::Transform> targetPart) = 0;
    void DealDamage(engine::Ref<Damageable> target) { DealDamage(target, nullptr); }
};

}  // namespace combat
