/*
 * Adds the console's "kill", which works on the immortal too and, through a delay of 0, in a later
 * frame.
 */
#include "combat/damage/DamageableConsoleCommands.h"

#include "combat/damage/Damageable.h"
#include "engine/console/ConsoleCommands.h"

namespace combat {

void DamageableConsoleCommands::Register() {
    engine::ConsoleCommands("game.damageable.").Method("kill", &Kill);
}

void DamageableConsoleCommands::Kill(engine::Ref<Damageable> damageable) {
    damageable->ForceKill();
}

}  // namespace combat
