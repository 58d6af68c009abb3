#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

/// A sound: a ".wav" file of 16-bit samples, mono or stereo.
class AudioClip : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    /// Seconds.
    float Length() const;

    /// Interleaved by channel.
    std::span<const std::int16_t> Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }

private:
    void ReadFile(std::string_view bytes) override;

    std::vector<std::int16_t> _samples;
    int _channels = 1;
    int _sampleRate = 1;
};

}  // namespace engine
