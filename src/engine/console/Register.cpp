/*
 * Adds the console's component type, its `help` command and its copy of the log to the engine.
 */
#include "engine/Register.h"

#include "engine/console/Console.h"
#include "engine/console/ConsoleView.h"
#include "engine/console/internal/CommandTable.h"
#include "engine/data/Registry.h"

namespace engine {

namespace {

std::string Help(const std::string& prefix) {
    return CommandTable::Get().List(prefix);
}

std::string HelpOnAll() {
    return Help({});
}

}  // namespace

void RegisterConsole(Registry& registry) {
    registry.Add<ConsoleView>();

    ConsoleCommands commands;
    // Two functions share the name, so a line's arguments decide which runs.
    commands.Method("help", &HelpOnAll);
    commands.Method("help", &Help);

    Log::Written().Add(&Console::Print);
}

}  // namespace engine
