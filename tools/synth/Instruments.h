#pragma once

#include "Sound.h"

// What every sound is built from. Frequencies are in hertz, times in seconds.

namespace synth {

/// The frequency of a MIDI note; 69 is the A at 440.
double Pitch(double note);

/// The same numbers on every machine, so that a sound comes out the same each time.
class Dice {
public:
    explicit Dice(unsigned seed) : _state(seed * 2654435761u + 1) {}

    double Between(double low, double high);

private:
    unsigned _state;
};

/// A sound rises for `attack`, then dies away so that it is silent at `seconds`.
struct Envelope {
    double At(double time) const;

    double seconds = 0.2;
    double attack = 0.003;
    /// How fast it falls: 0 is a straight line, 6 a sharp strike.
    double decay = 3.0;
};

/// Glides from one frequency to another over the sound's length.
struct Glide {
    double At(double share) const;

    double from = 440.0;
    double to = from;
    /// Below 1 most of the glide comes early; above 1, late.
    double bend = 1.0;
};

struct Timbre {
    /// The strength of each harmonic against the one below: 0 is a sine, 0.7 brassy.
    double brightness = 0.0;
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;  ///< A share of the frequency.
};

Sound Tone(Glide pitch, Envelope envelope, Timbre timbre = {});
/// Noise around a frequency; a higher `resonance` narrows it towards a whistle.
Sound Hiss(Glide center, Envelope envelope, double resonance = 1.0);
/// Noise below a frequency.
Sound Roar(Glide cutoff, Envelope envelope);

/// A struck wooden bar.
Sound Mallet(double frequency, double seconds);
/// Struck glass.
Sound Chime(double frequency, double seconds);
/// A drum, falling from a frequency.
Sound Thump(double frequency, double seconds);
/// `count` tiny snaps, thinning out.
Sound Crackle(int count, double seconds, double frequency);
/// `count` high chimes of the game's scale, thinning out.
Sound Sparkle(int count, double seconds);

}  // namespace synth
