/*
 * Gives input readers one shared null check for their commands, and passes the pause command on to
 * the event manager.
 */
#include "shell/input/Commands.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"

namespace shell {

// Holding the pointer by value keeps the command alive while it executes, even if its owner
// replaces it meanwhile.
void ExecuteIfSet(std::shared_ptr<ICommand> command) {
    if (command) {
        command->Execute();
    }
}

void PauseResumeCommand::Execute() {
    foundation::EventManager::Invoke(foundation::MainEnumEvent::Pause);
}

}  // namespace shell
