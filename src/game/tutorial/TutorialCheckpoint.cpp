/*
 * Latches a flag and then runs the wired callbacks; because the flag is set first, a callback that
 * calls TryGet again does nothing.
 */
#include "game/tutorial/TutorialCheckpoint.h"

namespace game {

void TutorialCheckpoint::Describe(engine::Type<TutorialCheckpoint>& type) {
    type.Field("_onReached", &TutorialCheckpoint::_onReached);
    type.Operation("Get", &TutorialCheckpoint::Get);
    type.Operation("TryGet", &TutorialCheckpoint::TryGet);
}

void TutorialCheckpoint::Get() {
    _isReached = true;
    _onReached.Invoke();
}

void TutorialCheckpoint::TryGet() {
    if (!_isReached) {
        Get();
    }
}

}  // namespace game
