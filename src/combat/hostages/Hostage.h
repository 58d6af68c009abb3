#pragma once

#include "combat/damage/Damageable.h"

namespace combat {

/// Fails the level when the entity on its object dies.
class Hostage : public engine::Component {
public:
    static void Describe(engine::Type<Hostage>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnDied(Damageable& hostage);

    engine::Ref<Damageable> _damageable;
};

}  // namespace combat
