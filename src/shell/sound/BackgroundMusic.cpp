/*
 * Mutes the music source at creation when the saved music switch is off; later changes come in
 * through SetMute.
 */
#include "shell/sound/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

void BackgroundMusic::SetMute(bool mute) {
    GetComponent<engine::AudioSource>()->SetMute(mute);
}

void BackgroundMusic::OnCreate() {
    BecomeInstance();
    if (!SoundPlayer::MusicEnabled()) {
        SetMute(true);
    }
}

}  // namespace shell
