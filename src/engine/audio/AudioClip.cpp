/*
 * Loads a WAV file through SDL into samples that the clip owns, refusing formats that the rest of
 * the audio code does not handle.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <memory>

#include <SDL_audio.h>
#include <fmt/core.h>

namespace engine {

void AudioClip::Describe(Type<AudioClip>& type) {
    type.ReadsFiles(".wav");
}

float AudioClip::Length() const {
    // `_samples` counts both channels: 64,000 stereo samples at 32,000 Hz last one second.
    return static_cast<float>(_samples.size()) / static_cast<float>(_channels * _sampleRate);
}

void AudioClip::ReadFile(std::string_view bytes) {
    constexpr int kHighestRate = 192'000;

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE has SDL close `file` itself, on failure too.
    if (SDL_LoadWAV_RW(file, SDL_TRUE, &format, &data, &size) == nullptr) {
        throw DataError(fmt::format("not a WAV file: {}", SDL_GetError()));
    }
    // Frees SDL's buffer on the throw below as well as on return.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2 || format.freq > kHighestRate ||
        size == 0) {
        throw DataError("a sound holds 16-bit samples, mono or stereo, at up to 192 kHz");
    }
    _channels = format.channels;
    _sampleRate = format.freq;
    _samples.resize(size / sizeof(std::int16_t));
    std::memcpy(_samples.data(), data, _samples.size() * sizeof(std::int16_t));
}

}  // namespace engine
