#pragma once

#include "combat/spawning/SceneObject.h"
#include "engine/time/Time.h"

namespace combat {

/// A pooled copy that goes back by itself after a while. From then on the pool may lend it to
/// someone else, so the loan no longer names it.
class PoolLoan {
public:
    PoolLoan() = default;
    /// Schedules the copy's return, in seconds of game time.
    PoolLoan(engine::Ref<engine::Object> copy, float lifeTime)
        : _copy(copy), _due(engine::Time::Now() + lifeTime) {
        SceneObject::ReturnToPool(copy, lifeTime);
    }

    /// Unset once the return is due.
    engine::Ref<engine::Object> Copy() const {
        return engine::Time::Reached(engine::Time::Now(), _due) ? nullptr : _copy;
    }

private:
    engine::Ref<engine::Object> _copy;
    double _due = 0.0;
};

}  // namespace combat
