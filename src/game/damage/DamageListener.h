#pragma once

#include "combat/damage/Damageable.h"
#include "engine/scene/Component.h"

namespace game {

/// Leads an explosion from an object that has no Damageable to the one that owns it.
class DamageListener : public engine::Component {
public:
    static void Describe(engine::Type<DamageListener>& type) {
        type.Field("Damageable", &DamageListener::Damageable);
    }

    engine::Ref<combat::Damageable> Damageable;
};

/// A marker that nothing looks for.
class FireDamageSource : public engine::Component {};

}  // namespace game
