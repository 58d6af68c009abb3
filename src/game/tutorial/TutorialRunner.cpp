/*
 * Starts the guided tutorial when the current level counts as a tutorial level, going through
 * Begin so that the saved completion is not consulted.
 */
#include "game/tutorial/TutorialRunner.h"

#include "game/tutorial/Tutorial.h"
#include "shell/levels/LevelManager.h"

namespace game {

void TutorialRunner::Describe(engine::Type<TutorialRunner>& type) {
    // Registered on the base, yet the virtual call runs the subclass's version.
    type.Operation("RunTutorial", &TutorialRunner::RunTutorial);
}

bool AutorunTutorial::TutorialCondition::IsMet() const {
    return shell::LevelManager::IsTutorialLevelIndex(shell::LevelManager::CurrentLevelIndex());
}

void AutorunTutorial::RunTutorial() {
    if (_condition.IsMet()) {
        Tutorial::Begin();
    }
}

}  // namespace game
