/*
 * Mirrors the enabled audio sources onto SDL_mixer channels. Update first frees the channels whose
 * play has ended or been restarted, then gives idle ones to playing sources that have none. A
 * voice and its channel share one index, and clips are converted to the mixer's format once and
 * kept. The mixer calls Limit on the finished mix.
 */
#include "engine/audio/internal/Speakers.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <SDL.h>

namespace engine {

namespace {

// The rate of the game's own sounds, so that none has to be resampled when it first plays.
constexpr int kSampleRate = 32'000;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;

/// Turns the mix down while many sounds at once would clip, and lets it back up over 0.2 s.
void Limit(void* limiterGain, Uint8* stream, int byteCount) {
    constexpr float kCeiling = 0.95f;
    constexpr float kRecovery = 1.0f / (0.2f * kSampleRate * kStereo);

    float& gain = *static_cast<float*>(limiterGain);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), byteCount / sizeof(float))) {
        gain += (1.0f - gain) * kRecovery;
        // A sample of 1.9 sets the gain to 0.5 and comes out at 0.95. The gain drops at once but
        // recovers by 1/12,800 of the gap per sample, and it carries over from one buffer to the
        // next.
        if (std::abs(sample) * gain > kCeiling) {
            gain = kCeiling / std::abs(sample);
        }
        sample *= gain;
    }
}

void SetLevel(int channel, const AudioSource& source) {
    // Muting only zeroes the volume, so the channel keeps its place in the sound.
    const float volume = source.IsMuted() ? 0.0f : Clamp01(source.Volume());
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace

Speakers::Speakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        // Copied before the subsystem shuts down, since that may change SDL's error text.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(&Limit, &_limiterGain);
}

Speakers::~Speakers() {
    // The mixer must let go of `_limiterGain` and the chunks' bytes before the members are
    // destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Update() {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        UpdateChannel(channel);
    }
    for (const Ref<AudioSource>& source : AudioSource::AllEnabled()) {
        if (!source->IsPlaying() || std::ranges::count(_voices, source, &Voice::source) > 0) {
            continue;
        }
        const auto idle = std::ranges::find(_voices, Ref<AudioSource>(), &Voice::source);
        // Sources left over are tried again on the next Update, and would then be heard from the
        // clip's start.
        if (idle == _voices.end()) {
            return;
        }
        *idle = {source, source->PlayCount()};
        const auto channel = static_cast<int>(idle - _voices.begin());
        SetLevel(channel, *source);
        Mix_PlayChannel(channel, &ChunkOf(*source->Clip()), source->IsLooping() ? -1 : 0);
    }
}

void Speakers::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void Speakers::UpdateChannel(int channel) {
    Voice& voice = _voices[channel];
    const AudioSource* source = voice.source.Get();
    // A changed play count means a restart, so the old play is halted and Update starts a new one.
    // A one-shot keeps its voice until its own clock runs out, even if the mixer finishes first,
    // or it would be started twice. A loop whose channel has stopped, as when looping was turned
    // on midway, is started afresh.
    const bool goesOn = source != nullptr && source->IsPlaying() &&
                        source->PlayCount() == voice.playCount &&
                        (!source->IsLooping() || Mix_Playing(channel) != 0);
    if (goesOn) {
        SetLevel(channel, *source);
    } else if (voice.playCount != 0) {
        Mix_HaltChannel(channel);
        voice = {};
    }
}

Mix_Chunk& Speakers::ChunkOf(const AudioClip& clip) {
    // Channels keep pointers to these chunks while they play; unordered_map leaves its elements in
    // place when it grows.
    const auto [entry, isNew] = _clips.try_emplace(clip.InstanceId());
    Converted& converted = entry->second;
    if (isNew) {
        SDL_AudioCVT conversion{};
        SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()),
                          clip.SampleRate(), AUDIO_F32SYS, kStereo, kSampleRate);
        const std::size_t size = clip.Samples().size_bytes();
        // SDL converts in place, so the buffer needs room for the largest stage. One second of
        // mono at 32 kHz grows from 64,000 bytes to 256,000 as stereo floats.
        converted.bytes.resize(size * std::max(conversion.len_mult, 1));
        std::memcpy(converted.bytes.data(), clip.Samples().data(), size);
        conversion.buf = converted.bytes.data();
        conversion.len = static_cast<int>(size);
        SDL_ConvertAudio(&conversion);
        converted.bytes.resize(conversion.len_cvt);
        // `allocated` is 0 because the vector owns the bytes, not the mixer.
        converted.chunk = {.allocated = 0,
                           .abuf = converted.bytes.data(),
                           .alen = static_cast<Uint32>(converted.bytes.size()),
                           .volume = MIX_MAX_VOLUME};
    }
    return converted.chunk;
}

}  // namespace engine
