#pragma once

#include "combat/damage/Damageable.h"

namespace combat {

/// Lets scene wiring deal a list of entities the hardest hit there is. The immortal shrug it off,
/// and a shielded entity loses its usual one point.
class DamageableKiller : public engine::Component {
public:
    static void Describe(engine::Type<DamageableKiller>& type);

    void Kill();

private:
    Damageable::List _damagablesToKill;
};

}  // namespace combat
