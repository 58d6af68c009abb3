/*
 * Works on one buffer of mono samples in place by mixing, reverberating, looping, filtering,
 * trimming and levelling, then writes it as a WAV file. Each editing step returns the same object,
 * so calls chain and their order shapes the result. Trimming and levelling both measure the
 * loudest tenth of a second as it stands, so filtering belongs before them. Levelling holds peaks
 * below 0.8; saving doesn't clamp, so it expects samples within full scale.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

/// The input again and again, `delay` later and duller each time, 60 dB down after `seconds`.
void AddEchoes(std::span<const double> input, std::span<double> output, double delay,
               double seconds) {
    constexpr double kBrightness = 0.6;

    // Each pass round the line multiplies by this, and `seconds / delay` passes multiply to 0.001,
    // or -60 dB. A delay of 0.0253 over 1 second gives about 0.84.
    const double feedback = std::pow(0.001, delay / seconds);
    std::vector<double> line(SampleCount(delay));
    double dulled = 0.0;
    for (std::size_t index = 0; index < input.size(); ++index) {
        double& slot = line[index % line.size()];
        output[index] += slot;
        dulled += (slot - dulled) * kBrightness;
        slot = input[index] + dulled * feedback;
    }
}

/// An all-pass filter: smears echoes without colouring them.
void Diffuse(std::span<double> samples, double delay) {
    constexpr double kFeedback = 0.6;

    std::vector<double> line(SampleCount(delay));
    for (std::size_t index = 0; index < samples.size(); ++index) {
        double& slot = line[index % line.size()];
        const double delayed = slot;
        slot = samples[index] + delayed * kFeedback;
        samples[index] = delayed - slot * kFeedback;
    }
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) {
        bytes += static_cast<char>(value >> (8 * byte));
    }
}

}  // namespace

Sound& Sound::Add(const Sound& other, double gain, double at) {
    std::size_t index = SampleCount(at);
    _samples.resize(std::max(_samples.size(), index + other._samples.size()));
    for (const double sample : other._samples) {
        _samples[index++] += sample * gain;
    }
    return *this;
}

Sound& Sound::Reverberate(double share, double seconds) {
    constexpr double kDelays[] = {0.0253, 0.0297, 0.0337, 0.0371, 0.0411, 0.0437};

    // The tail needs this silence first, since AddEchoes stops where its input ends.
    _samples.resize(_samples.size() + SampleCount(seconds));
    Sound hall;
    hall._samples.resize(_samples.size());
    for (const double delay : kDelays) {
        AddEchoes(_samples, hall._samples, delay, seconds);
    }
    Diffuse(hall._samples, 0.0051);
    Diffuse(hall._samples, 0.0017);
    // Six differing echo trains add up roughly in power, so dividing by the root of six keeps
    // their sum near the level of one.
    return Add(hall, share / std::sqrt(std::size(kDelays)));
}

Sound& Sound::WrapAround(double seconds) {
    const std::size_t length = SampleCount(seconds);
    for (std::size_t index = length; index < _samples.size(); ++index) {
        // The remainder folds in even a tail longer than the loop: with a length of 100, sample
        // 205 lands on 5.
        _samples[index % length] += _samples[index];
    }
    _samples.resize(length);
    return *this;
}

Sound& Sound::CutRumble() {
    constexpr double kRate = 2.0 * std::numbers::pi * 35.0 / kSampleRate;

    double rumble = 0.0;
    for (double& sample : _samples) {
        rumble += (sample - rumble) * kRate;
        sample -= rumble;
    }
    return *this;
}

Sound& Sound::Trim() {
    const double silence = LoudestRms() * 0.015;
    while (!_samples.empty() && std::abs(_samples.back()) < silence) {
        _samples.pop_back();
    }
    // Of 800 samples the last 100 fade, the final one to exactly zero, so the end can't click.
    // Under 8 samples nothing fades.
    const std::size_t fade = _samples.size() / 8;
    for (std::size_t step = 0; step < fade; ++step) {
        _samples[_samples.size() - 1 - step] *=
            static_cast<double>(step) / static_cast<double>(fade);
    }
    return *this;
}

Sound& Sound::Level(double decibels) {
    constexpr double kKnee = 0.5;
    constexpr double kHeadroom = 0.3;  // No peak passes their sum, about -2 dB.

    const double gain = std::pow(10.0, decibels / 20.0) / LoudestRms();
    for (double& sample : _samples) {
        sample *= gain;
        if (const double excess = std::abs(sample) - kKnee; excess > 0.0) {
            // Meets the straight part with the same slope, so the curve has no kink: 1.0 becomes
            // about 0.78.
            sample = std::copysign(kKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
        }
    }
    return *this;
}

void Sound::Save(const std::filesystem::path& file) const {
    const auto dataSize = static_cast<std::uint32_t>(_samples.size() * 2);
    std::string bytes = "RIFF";
    // After this field come 4 bytes of WAVE, 24 of format chunk and 8 of data header.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);               // The size of this chunk.
    AppendLittleEndian(bytes, 1, 2);                // Plain samples,
    AppendLittleEndian(bytes, 1, 2);                // on one channel.
    AppendLittleEndian(bytes, kSampleRate, 4);      // Samples a second.
    AppendLittleEndian(bytes, kSampleRate * 2, 4);  // Bytes a second.
    AppendLittleEndian(bytes, 2, 2);                // Bytes a sample.
    AppendLittleEndian(bytes, 16, 2);               // Bits a sample.
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const double sample : _samples) {
        // The low two bytes of a negative number are its 16-bit two's complement: -1.0 gives
        // -32767, stored as 01 80.
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(sample * 32767.0)), 2);
    }
    // Flushed before the test, or a late write error would go unnoticed in the destructor.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(file.string() + " cannot be written");
    }
}

double Sound::LoudestRms() const {
    constexpr std::size_t kWindow = SampleCount(0.1);

    double energy = 0.0;
    double most = 0.0;
    for (std::size_t index = 0; index < _samples.size(); ++index) {
        const double leaving = index >= kWindow ? _samples[index - kWindow] : 0.0;
        energy += _samples[index] * _samples[index] - leaving * leaving;
        most = std::max(most, energy);
    }
    // Divides by the full window even for shorter sounds, so 800 samples at 1.0 count as 0.5.
    return std::sqrt(most / kWindow);
}

}  // namespace synth
