#pragma once

#include "engine/core/Ref.h"

namespace combat {

class Damageable;

/// The developer console's "game.damageable." commands.
class DamageableConsoleCommands {
public:
    static void Register();

    static void Kill(engine::Ref<Damageable> damageable);
};

}  // namespace combat
