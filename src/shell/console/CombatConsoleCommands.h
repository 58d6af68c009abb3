#pragma once

#include "engine/core/Ref.h"

namespace combat {
class Damageable;
}

namespace shell {

// With no player, each of these commands says so and changes nothing.

/// The developer console's "g." commands.
class GlobalConsoleCommands {
public:
    static void Register();

    /// Even an immortal one.
    static void KillPlayer();
    static bool IsPlayerImmortal();
    static void SetPlayerImmortal(bool immortal);
};

/// "player.damageable"
class PlayerConsoleCommands {
public:
    static void Register();

    static engine::Ref<combat::Damageable> GetPlayerDamageable();
};

/// "game.damageable.kill"
class DamageableConsoleCommands {
public:
    static void Register();

    static void Kill(engine::Ref<combat::Damageable> damageable);
};

}  // namespace shell
