/*
 * Turns a sound name into a playing object: the name picks a random library entry, the entry a
 * random clip, and CanPlay decides whether an object is made from _fxTemplate. OnCreate has to run
 * first, because it fills the name table and sets _isInit, without which CanPlay refuses every
 * clip. Two maps remember objects by name, one for loops and one for PlayNotPlaying, so that later
 * calls can find what earlier ones started.
 */
#include "shell/sound/SoundSystem.h"

#include <fmt/core.h>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Instantiate.h"
#include "foundation/scene/CollectionExtensions.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

using foundation::CollectionExtensions;

namespace {

// Checks once a frame. The reference is tested before AudioSource is read, because the object may
// be destroyed during the wait; that ends the wait as well, and endAction still runs.
engine::Routine RunWhenOver(engine::Ref<SoundFx> sound, engine::Action endAction) {
    while (sound && sound->AudioSource->IsPlaying()) {
        co_await engine::NextFrame();
    }
    endAction();
}

}  // namespace

void SoundSystem::Describe(engine::Type<SoundSystem>& type) {
    type.Namespace("Orvandel.Modules.Sound.Core");
    type.Field("_fxTemplate", &SoundSystem::_fxTemplate);
    type.Field("_library", &SoundSystem::_library);
    // Wired takes the std::string that data supplies, and its parameter type picks the by-name
    // overload of PlaySoundFx.
    type.Operation("PlaySoundFx", &SoundSystem::Wired<&SoundSystem::PlaySoundFx>);
    type.Operation("PlayLoopFx", &SoundSystem::Wired<&SoundSystem::PlayLoopFx>);
    type.Operation("StopLoop", &SoundSystem::Wired<&SoundSystem::StopLoop>);
    type.Operation("PlayNotRepeatSoundFx", &SoundSystem::Wired<&SoundSystem::PlayNotRepeatSoundFx>);
    type.Operation("PlayNotPlaying", &SoundSystem::Wired<&SoundSystem::PlayNotPlaying>);
    type.Operation("ReformateNull", &SoundSystem::ReformateNull);
}

void SoundSystem::PlaySoundFx(std::string_view soundName) {
    const Choice choice = Choose(soundName);
    PlaySoundFx(choice.clip, choice.volume);
}

void SoundSystem::PlayLoopFx(std::string_view soundName) {
    const Choice choice = Choose(soundName);
    PlayLoop(choice.clip, soundName, choice.volume);
}

void SoundSystem::StopLoop(std::string_view key) {
    if (const auto loop = _fxLoop.find(key); loop != _fxLoop.end()) {
        if (loop->second) {
            loop->second->StopLoop();
        }
        // The entry goes even if its object is already gone, so the next PlayLoop with this key
        // starts afresh.
        _fxLoop.erase(loop);
    }
}

void SoundSystem::PlayEndAction(std::string_view soundName, engine::Action endAction) {
    const Choice choice = Choose(soundName);
    if (const engine::Ref<SoundFx> sound = PlaySoundFxReturn(choice.clip, choice.volume)) {
        StartRoutine(RunWhenOver(sound, std::move(endAction)));
    } else {
        // With no object to wait for, the action runs within the call, so the caller's sequence
        // goes on even when sound is off or the name is unknown.
        endAction();
    }
}

void SoundSystem::PlayNotRepeatSoundFx(std::string_view soundName) {
    const SoundContainer* entry = GetRandomSound(soundName);
    if (entry == nullptr) {
        return;
    }
    std::vector<Clip> candidates = entry->Clips;
    // Unset clips go first: the count below must cover real clips only, and the later filter reads
    // each clip's name.
    std::erase(candidates, nullptr);
    if (candidates.size() < 2) {
        if (!candidates.empty()) {
            PlaySoundFx(soundName);
        }
        return;
    }

    const std::string key = fmt::format("OldSoundName_{}", soundName);
    const std::string previous = engine::Preferences::GetString(key, "_");
    // With clips A, B and C and B stored as the previous one, the draw is between A and C.
    std::erase_if(candidates, [&](Clip clip) { return clip->Name() == previous; });
    if (const Clip clip = CollectionExtensions::RandomElement(candidates)) {
        engine::Preferences::SetString(key, clip->Name());
        PlaySoundFx(clip, entry->Volume);
    }
}

void SoundSystem::PlayNotPlaying(std::string_view soundName) {
    // Drops references to destroyed objects, so that last->second can be dereferenced below.
    ReformateNull();
    const Choice choice = Choose(soundName);
    if (const auto last = _playingClips.find(soundName); last != _playingClips.end()) {
        const engine::AudioSource& source = *last->second->AudioSource;
        // Only the clip just drawn is compared: if A is still playing and B is drawn, B starts and
        // takes over the map entry.
        if (source.Clip() == choice.clip && source.IsPlaying()) {
            return;
        }
    }
    _playingClips[std::string(soundName)] = PlaySoundFxReturn(choice.clip, choice.volume);
}

const SoundContainer* SoundSystem::GetRandomSound(std::string_view soundNam) const {
    const auto found = _nameToSoundList.find(soundNam);
    if (found == _nameToSoundList.end()) {
        return nullptr;
    }
    const std::vector<SoundContainer>& entries = found->second;
    // The upper bound is excluded. A list here has at least one entry, since OnCreate creates it
    // by adding one.
    return &entries[engine::Random().Range(0, static_cast<int>(entries.size()))];
}

engine::Ref<SoundFx> SoundSystem::PlaySoundFxReturn(Clip clip, float volume) {
    if (!CanPlay(clip)) {
        return nullptr;
    }
    const engine::Ref<SoundFx> sound = engine::Instantiate(_fxTemplate);
    sound->Play(clip, volume);
    return sound;
}

void SoundSystem::PlayLoop(Clip clip, std::string_view key, float volume) {
    if (!CanPlay(clip)) {
        return;
    }
    engine::Ref<SoundFx>& loop = _fxLoop[std::string(key)];
    // A loop that is still alive under this key is left as it is, whatever the new clip or volume;
    // a destroyed one is replaced in the same slot.
    if (!loop) {
        loop = engine::Instantiate(_fxTemplate);
        loop->PlayLoop(clip, volume);
    }
}

void SoundSystem::ReformateNull() {
    std::erase_if(_playingClips, [](const auto& entry) { return !entry.second; });
}

void SoundSystem::OnCreate() {
    for (const SoundContainer& entry : _library.Value()->GetAllSound()) {
        // Entries that share a key gather in one list, from which GetRandomSound draws.
        _nameToSoundList[entry.Key].push_back(entry);
    }
    SoundPlayer::Initialize(this);
    _isInit = true;
}

SoundSystem::Choice SoundSystem::Choose(std::string_view soundName) const {
    const SoundContainer* entry = GetRandomSound(soundName);
    if (entry == nullptr) {
        // The unset clip makes CanPlay turn the request down, so callers need no check for unknown
        // names.
        return {};
    }
    return {CollectionExtensions::RandomElement(entry->Clips), entry->Volume};
}

bool SoundSystem::CanPlay(Clip clip) const {
    return _isInit && clip && SoundPlayer::SoundEnabled();
}

}  // namespace shell
