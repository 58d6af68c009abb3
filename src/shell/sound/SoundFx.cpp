/*
 * Plays a clip on an audio source and ties the object's life to it: a single play schedules
 * KillSoundFx, while a loop runs until it is stopped. From OnCreate to OnDestroy the object
 * listens to SoundPlayer::UpdateSound, so the sound switch mutes it without stopping it.
 */
#include "shell/sound/SoundFx.h"

#include "shell/sound/SoundPlayer.h"

namespace shell {

namespace {

constexpr float kLingerSeconds = 0.1f;

}  // namespace

void SoundFx::Describe(engine::Type<SoundFx>& type) {
    type.Namespace("Main.SoundSystem.Core");
    type.Field("AudioSource", &SoundFx::AudioSource);
    type.Operation<engine::Ref<engine::AudioClip>>("Play", &SoundFx::Play);
    type.Operation("StopLoop", &SoundFx::StopLoop);
    type.Operation("KillSoundFx", &SoundFx::KillSoundFx);
    type.Operation("UpdateSound", &SoundFx::UpdateSound);
}

void SoundFx::Play(engine::Ref<engine::AudioClip> clip, float volume) {
    // Tested here as well as in the inner Play, so that a missing clip leaves volume and looping
    // untouched.
    if (clip) {
        AudioSource->SetVolume(volume);
        AudioSource->SetLoop(false);
        Play(clip);
    }
}

void SoundFx::Play(engine::Ref<engine::AudioClip> clip) {
    if (clip) {
        AudioSource->SetClip(clip);
        AudioSource->Play();
        // A clip of 2 seconds removes the object after 2.1. The call goes by name, so the text
        // must match the operation in Describe.
        CallAfter(clip->Length() + kLingerSeconds, "KillSoundFx");
    }
}

void SoundFx::PlayLoop(engine::Ref<engine::AudioClip> clip, float volume) {
    if (clip) {
        AudioSource->SetClip(clip);
        AudioSource->SetVolume(volume);
        AudioSource->SetLoop(true);
        AudioSource->Play();
    }
}

void SoundFx::KillSoundFx() {
    engine::Destroy(GetObject());
}

void SoundFx::UpdateSound() {
    AudioSource->SetMute(!SoundPlayer::SoundEnabled());
}

void SoundFx::OnReset() {
    AudioSource = GetComponent<engine::AudioSource>();
}

void SoundFx::OnLoaded() {
    if (!AudioSource) {
        OnReset();
    }
}

void SoundFx::OnCreate() {
    // The event tells only of later changes, so the present state of the switch is applied by
    // hand.
    UpdateSound();
    SoundPlayer::UpdateSound->Add({this, &SoundFx::UpdateSound});
}

void SoundFx::OnDestroy() {
    SoundPlayer::UpdateSound->Remove({this, &SoundFx::UpdateSound});
}

}  // namespace shell
