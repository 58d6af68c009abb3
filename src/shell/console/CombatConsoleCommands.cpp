/*
 * Binds console words to actions on the current player's Damageable or on one passed in. The
 * player is looked up afresh on each call, so no command holds on to an old one. Commands that can
 * do without a result log an error when there is no player, while the immortality property throws,
 * since its getter has no bool to give for that case.
 */
#include "shell/console/CombatConsoleCommands.h"

#include <stdexcept>

#include "combat/damage/Damageable.h"
#include "engine/console/ConsoleCommands.h"
#include "engine/core/Log.h"
#include "shell/loop/Player.h"

namespace shell {

namespace {

// Hands out a reference to the player's own Damageable, so an assignment through it changes the
// live object. The throw comes before any read or write of the flag.
combat::Damageable& RequiredPlayer() {
    if (!Player::Instance()) {
        throw std::runtime_error("Player not found");
    }
    return *Player::Instance()->Damageable;
}

}  // namespace

void GlobalConsoleCommands::Register() {
    engine::ConsoleCommands commands("g.");
    commands.Method("player.kill", &KillPlayer);
    // A getter and a setter under one name let the console both show and change the flag.
    commands.Property("player.immortal", &IsPlayerImmortal, &SetPlayerImmortal);
}

void GlobalConsoleCommands::KillPlayer() {
    if (const engine::Ref<Player> player = Player::Instance()) {
        player->Damageable->ForceKill();
    } else {
        engine::Log::Error("Player not found");
    }
}

bool GlobalConsoleCommands::IsPlayerImmortal() {
    return RequiredPlayer().IsImmortal;
}

void GlobalConsoleCommands::SetPlayerImmortal(bool immortal) {
    RequiredPlayer().IsImmortal = immortal;
}

void PlayerConsoleCommands::Register() {
    engine::ConsoleCommands().Method("player.damageable", &GetPlayerDamageable);
}

engine::Ref<combat::Damageable> PlayerConsoleCommands::GetPlayerDamageable() {
    if (const engine::Ref<Player> player = Player::Instance()) {
        return player->Damageable;
    }
    engine::Log::Error("player not found");
    // Null tells the caller that there is no player, after the error has been logged.
    return nullptr;
}

void DamageableConsoleCommands::Register() {
    engine::ConsoleCommands("game.damageable.").Method("kill", &Kill);
}

void DamageableConsoleCommands::Kill(engine::Ref<combat::Damageable> damageable) {
    damageable->ForceKill();
}

}  // namespace shell
