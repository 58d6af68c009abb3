/*
 * Keeps two views of progress: a saved state that outlives the session and a started flag that
 * does not. Begin and Complete change these before raising their event, so a handler that asks
 * IsStarted or Completed gets the new answer.
 */
#include "game/tutorial/Tutorial.h"

#include "engine/core/Global.h"
#include "foundation/events/EventManager.h"
#include "shell/saving/SaveSystem.h"

namespace game {
namespace {

engine::Global<bool> isStarted;

}  // namespace

int Tutorial::State() {
    return shell::SaveSystem::Load(PrefsKey, 0);
}

void Tutorial::SetState(int state) {
    shell::SaveSystem::Save(PrefsKey, state);
}

bool Tutorial::IsStarted() {
    return *isStarted;
}

void Tutorial::TryBegin() {
    if (!Completed()) {
        Begin();
    }
}

void Tutorial::Begin() {
    *isStarted = true;
    foundation::EventManager::Invoke(Events::Started);
}

void Tutorial::Complete() {
    *isStarted = false;
    SetCompleted(true);
    foundation::EventManager::Invoke(Events::Completed);
}

}  // namespace game
