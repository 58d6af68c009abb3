/*
 * Hands the clip name set in data to the sound player each time the action is fired.
 */
#include "foundation/actions/PlaySoundAction.h"

#include "shell/sound/SoundPlayer.h"

namespace foundation {

void PlaySoundAction::Describe(engine::Type<PlaySoundAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_clipName", &PlaySoundAction::_clipName);
}

void PlaySoundAction::Fire() {
    shell::SoundPlayer::PlaySoundFx(_clipName);
}

}  // namespace foundation
