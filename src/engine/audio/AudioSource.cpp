/*
 * Keeps the playing state of sources by the real-time clock and lists the enabled ones for whoever
 * makes them heard. Play notes a start time, and IsPlaying works out from it whether the clip has
 * run its length, so nothing has to be updated each frame.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Global.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

Global<std::vector<Ref<AudioSource>>> enabledSources;

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip);
    type.Field("volume", &AudioSource::_volume);
    type.Field("loop", &AudioSource::_loop);
    type.Field("mute", &AudioSource::_mute);
    type.Field("playOnEnable", &AudioSource::_playOnEnable);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("SetClip", &AudioSource::SetClip);
    type.Operation("SetVolume", &AudioSource::SetVolume);
    type.Operation("SetLoop", &AudioSource::SetLoop);
    type.Operation("SetMute", &AudioSource::SetMute);
}

std::span<const Ref<AudioSource>> AudioSource::AllEnabled() {
    return *enabledSources;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != _clip) {
        Stop();
        _clip = clip;
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
}

void AudioSource::SetLoop(bool loop) {
    // Settled under the old setting first, or turning the loop on would revive a sound that had
    // already ended.
    _playing = IsPlaying();
    if (_playing && _loop) {
        // For a clip of 2 s started 5 s ago, the start moves to 1 s ago. If looping is now turned
        // off, the present pass still plays to its end.
        _startTime = Time::RealNow() - std::fmod(Time::RealNow() - _startTime, _clip->Length());
    }
    _loop = loop;
}

void AudioSource::Play() {
    if (_clip && IsActiveAndEnabled()) {
        _playing = true;
        _startTime = Time::RealNow();
        ++_playCount;
    }
}

void AudioSource::Stop() {
    _playing = false;
}

bool AudioSource::IsPlaying() const {
    // `_playing` can stay true after a clip has run out, so ask here and not the field.
    return _playing && _clip &&
           (_loop || !Time::Reached(Time::RealNow(), _startTime + _clip->Length()));
}

void AudioSource::OnEnable() {
    enabledSources->push_back(this);
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    std::erase(*enabledSources, Ref(this));
    Stop();
}

}  // namespace engine
