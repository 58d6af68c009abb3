#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 32'000;

constexpr std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

/// Mono samples, 1 at full scale. Times are seconds.
class Sound {
public:
    Sound() = default;
    explicit Sound(double seconds) : _samples(SampleCount(seconds)) {}

    std::span<double> Samples() { return _samples; }

    /// Mixes another in, growing to hold it.
    Sound& Add(const Sound& other, double gain = 1.0, double at = 0.0);
    /// Adds the echo of a small hall, which dies away over `seconds`.
    Sound& Reverberate(double share, double seconds);
    /// Cuts it to length and mixes what rang on into its start, so that it loops with no seam.
    Sound& WrapAround(double seconds);
    /// Removes what is too low to hear, and any offset.
    Sound& CutRumble();
    /// Drops the silence at its end, and fades out what is left there.
    Sound& Trim();
    /// Brings its loudest tenth of a second to `decibels` below full scale, and rounds off the
    /// peaks that would then clip.
    Sound& Level(double decibels);

    /// As 16-bit WAV. Throws when the file cannot be written.
    void Save(const std::filesystem::path& file) const;

private:
    double LoudestRms() const;

    std::vector<double> _samples;
};

}  // namespace synth
