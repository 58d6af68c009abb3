/*
 * Makes sound sample by sample from a few parts: sine harmonics, filtered noise, and envelopes and
 * glides that shape them over time. Tone, Hiss and Roar each hand a voice to Render, which applies
 * the envelope. Mallet and Chime stack tones through Strike, while Crackle and Sparkle strew short
 * grains through Scatter. Random numbers are seeded from the arguments, so the same call gives the
 * same samples.
 */
#include "Instruments.h"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// A partial above half the sample rate would fold back as a false lower tone; 0.4 leaves a margin.
constexpr double kHighestPartial = 0.4 * kSampleRate;

/// `voice` gives one sample after another, from the time and the share of the length gone by.
template <class Voice>
Sound Render(Envelope envelope, Voice voice) {
    Sound sound(envelope.seconds);
    int index = 0;
    // The voice is called once a sample and in order, which it relies on: Tone's phase and the
    // noise filter carry over from one call to the next.
    for (double& sample : sound.Samples()) {
        const double time = static_cast<double>(index++) / kSampleRate;
        sample = voice(time, time / envelope.seconds) * envelope.At(time);
    }
    return sound;
}

/// White noise through a state-variable filter, about as loud at any frequency.
class FilteredNoise {
public:
    struct Bands {
        double low;
        double middle;
    };

    explicit FilteredNoise(double seed) : _dice(static_cast<unsigned>(seed)) {}

    Bands Next(double frequency, double resonance) {
        // The tangent makes the filter's corner fall on the wanted frequency. It grows without
        // limit towards half the sample rate, so the frequency must stay below that.
        const double warp = std::tan(std::numbers::pi * frequency / kSampleRate);
        // The power that passes grows with both frequency and resonance, so the input is divided
        // by the root of their product.
        const double input = _dice.Between(-1.0, 1.0) / std::sqrt(warp * resonance) * 0.6;
        const double middle =
            (_middle + warp * (input - _low)) / (1.0 + warp * (warp + 1.0 / resonance));
        const double low = _low + warp * middle;
        // These two are the filter's memory, not its outputs; each is twice the new output less
        // the old memory.
        _middle = 2.0 * middle - _middle;
        _low = 2.0 * low - _low;
        return {low, middle};
    }

private:
    Dice _dice;
    double _middle = 0.0;
    double _low = 0.0;
};

struct Partial {
    double ratio;
    double gain;
    double lasts;  ///< A share of the whole length.
};

Sound Strike(double frequency, double seconds, std::initializer_list<Partial> partials) {
    Sound sound;
    for (const Partial& partial : partials) {
        // Skips what is too high for the sample rate, so a high note may have fewer partials.
        if (frequency * partial.ratio < kHighestPartial) {
            sound.Add(Tone({frequency * partial.ratio}, {seconds * partial.lasts, 0.002, 4.0}),
                      partial.gain);
        }
    }
    return sound;
}

template <class Grain>
Sound Scatter(int count, double seconds, Grain grain) {
    Dice dice(static_cast<unsigned>(count));
    Sound sound;
    for (int index = 0; index < count; ++index) {
        // Each grain has a slot of its own, and the power crowds the slots towards the start: the
        // middle of the row, 0.5, lands at about 0.33 of the length.
        const double share = std::pow((index + dice.Between(0.0, 1.0)) / count, 1.6);
        const double gain = dice.Between(0.5, 1.0) * (1.0 - 0.8 * share);
        sound.Add(grain(dice), gain, share * seconds);
    }
    return sound;
}

}  // namespace

double Pitch(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

double Dice::Between(double low, double high) {
    // A 32-bit xorshift. A state of zero would stay zero, but no other state leads there. Dividing
    // by 2^32 keeps the share below 1, so `high` is not reached.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return low + (high - low) * (_state / 4294967296.0);
}

double Envelope::At(double time) const {
    if (time < attack) {
        return std::pow(time / attack, 1.5);
    }
    const double share = (time - attack) / (seconds - attack);
    // The exponential alone would stop short of silence and click; the second factor brings it to
    // 0 at the end. With a decay of 3 the level is about 0.11 halfway down.
    return std::exp(-decay * share) * (1.0 - share);
}

double Glide::At(double share) const {
    // Moves by equal ratios, which the ear takes as equal steps: from 110 to 440, halfway is 220
    // and not 275. Both ends must be above zero.
    return from * std::pow(to / from, std::pow(share, bend));
}

Sound Tone(Glide pitch, Envelope envelope, Timbre timbre) {
    double phase = 0.0;
    return Render(envelope, [&](double time, double share) {
        const double vibrato = timbre.vibratoDepth * std::sin(kTurn * timbre.vibratoRate * time);
        const double frequency = pitch.At(share) * (1.0 + vibrato);
        // Adds up the phase because the frequency changes; working it out from the time alone
        // would make the wave jump.
        phase += kTurn * frequency / kSampleRate;
        double sample = 0.0;
        // Starts lower for a bright sound, to make room for its harmonics: a brightness of 0.5
        // gives 0.75, 0.375 and so on. At 0 the loop stops after the fundamental.
        double gain = 1.0 - timbre.brightness / 2.0;
        for (int harmonic = 1; gain > 0.002 && harmonic * frequency < kHighestPartial; ++harmonic) {
            sample += gain * std::sin(harmonic * phase);
            gain *= timbre.brightness;
        }
        return sample;
    });
}

Sound Hiss(Glide center, Envelope envelope, double resonance) {
    FilteredNoise noise(center.from);
    return Render(envelope, [&](double /*time*/, double share) {
        return noise.Next(center.At(share), resonance).middle;
    });
}

Sound Roar(Glide cutoff, Envelope envelope) {
    FilteredNoise noise(cutoff.from);
    return Render(envelope, [&](double /*time*/, double share) {
        return noise.Next(cutoff.At(share), 0.9).low;
    });
}

Sound Mallet(double frequency, double seconds) {
    return Strike(frequency, seconds, {{1.0, 1.0, 1.0}, {2.0, 0.15, 0.6}, {4.0, 0.3, 0.25}});
}

Sound Chime(double frequency, double seconds) {
    // Ratios that are not whole numbers give the ring of glass; Mallet's 2 and 4 blend into its
    // note.
    return Strike(frequency, seconds, {{1.0, 1.0, 1.0}, {2.76, 0.3, 0.5}, {5.4, 0.12, 0.25}});
}

Sound Thump(double frequency, double seconds) {
    // The harmonics carry it on a speaker too small for the fundamental.
    return Tone({frequency, frequency / 3.5, 0.45}, {seconds, 0.002, 3.0}, {.brightness = 0.3});
}

Sound Crackle(int count, double seconds, double frequency) {
    return Scatter(count, seconds, [frequency](Dice& dice) {
        return Hiss({frequency * dice.Between(0.6, 1.6)}, {0.03, 0.0005, 5.0}, 2.0);
    });
}

Sound Sparkle(int count, double seconds) {
    static constexpr int kNotes[] = {88, 91, 93, 96, 98, 100, 103};
    return Scatter(count, seconds, [](Dice& dice) {
        // The draw stays below the size of the table, so the cast gives an index from 0 to 6.
        return Chime(Pitch(kNotes[static_cast<int>(dice.Between(0, std::size(kNotes)))]), 0.25);
    });
}

}  // namespace synth
