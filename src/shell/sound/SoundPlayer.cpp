/*
 * Forwards requests by name to the one SoundSystem held in _soundSystem, and keeps the two
 * switches in the engine's preferences. Initialize has to set the system first; until then plays
 * are skipped and GetContainer gives null. Setting a switch stores it, and for music also mutes
 * the scene's music object; other listeners hear of it through InvokeEvents.
 */
#include "shell/sound/SoundPlayer.h"

#include "engine/prefs/Preferences.h"
#include "engine/scene/Scenes.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundSystem.h"

namespace shell {

namespace {

engine::Global<engine::Ref<SoundSystem>> _soundSystem;

/// Whether there is a system to ask, and a name to ask it for.
bool CanAskFor(std::string_view soundName) {
    // An empty name and one of nothing but white space both give npos, so neither reaches the
    // system.
    return *_soundSystem && soundName.find_first_not_of(" \t\n\v\f\r") != std::string_view::npos;
}

bool IsSwitchedOn(std::string_view key) {
    // A switch that was never saved reads as 1, so sound and music start switched on.
    return engine::Preferences::GetInt(key, 1) == 1;
}

}  // namespace

void SoundPlayer::PlaySoundFx(std::string_view soundName) {
    if (CanAskFor(soundName)) {
        (*_soundSystem)->PlaySoundFx(soundName);
    }
}

void SoundPlayer::PlayLoopFX(std::string_view soundName) {
    if (CanAskFor(soundName)) {
        (*_soundSystem)->PlayLoopFx(soundName);
    }
}

void SoundPlayer::StopLoopFX(std::string_view soundName) {
    if (CanAskFor(soundName)) {
        (*_soundSystem)->StopLoop(soundName);
    }
}

void SoundPlayer::PlayCoroSoundFX(std::string_view name, const engine::Action& onComplete) {
    // A blank name is passed on too; dropping it here, as CanAskFor does, would drop the
    // completion with it.
    if (*_soundSystem) {
        (*_soundSystem)->PlayEndAction(name, onComplete);
    } else {
        // No sound will end, so the completion runs here; otherwise a caller that waits for it
        // would never go on.
        onComplete();
    }
}

void SoundPlayer::PlayNotRepeatSoundFx(std::string_view soundName) {
    if (*_soundSystem) {
        (*_soundSystem)->PlayNotRepeatSoundFx(soundName);
    }
}

void SoundPlayer::PlayNotPlaying(std::string_view soundName) {
    if (*_soundSystem) {
        (*_soundSystem)->PlayNotPlaying(soundName);
    }
}

const SoundContainer* SoundPlayer::GetContainer(std::string_view name) {
    return *_soundSystem ? (*_soundSystem)->GetRandomSound(name) : nullptr;
}

bool SoundPlayer::SoundEnabled() {
    return IsSwitchedOn(SoundActiveKey);
}

void SoundPlayer::SetSoundEnabled(bool enabled) {
    engine::Preferences::SetInt(SoundActiveKey, enabled ? 1 : 0);
}

bool SoundPlayer::MusicEnabled() {
    return IsSwitchedOn(MusicActiveKey);
}

void SoundPlayer::SetMusicEnabled(bool enabled) {
    engine::Preferences::SetInt(MusicActiveKey, enabled ? 1 : 0);
    // Looked up at each change; in a scene without music the switch is just stored, and
    // BackgroundMusic reads it when it is created.
    if (const auto music = engine::Scenes::FindComponent<BackgroundMusic>()) {
        music->SetMute(!enabled);
    }
}

void SoundPlayer::InvokeEvents() {
    UpdateMusic->Invoke();
    UpdateSound->Invoke();
}

void SoundPlayer::Initialize() {
    // When the search finds no system, the old reference is replaced all the same, and plays are
    // skipped from then on.
    Initialize(engine::Scenes::FindComponent<SoundSystem>());
}

void SoundPlayer::Initialize(engine::Ref<SoundSystem> system) {
    *_soundSystem = system;
}

}  // namespace shell
