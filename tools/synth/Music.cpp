/*
 * Composes the music as 16 bars of two seconds, each built by itself and laid at its place. The
 * eight chords go round twice, and the tune joins for the second round. Harmony and Melody go into
 * one mix that is reverberated; Rhythm goes into another that is added afterwards, and so stays
 * dry and crisp.
 */
#include "Music.h"

#include <array>

#include "Instruments.h"

namespace synth {

namespace {

constexpr int kBars = 16;
constexpr int kStepsPerBar = 8;
constexpr double kStep = 0.25;  // Seconds: an eighth note at 120 beats a minute.
constexpr double kBar = kStep * kStepsPerBar;

struct Chord {
    int bass;
    std::array<int, 3> notes;
};

constexpr Chord kAMinor{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kC{48, {55, 60, 64}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr std::array kChords{kAMinor, kF, kC, kG, kAMinor, kF, kG, kG};

/// A note for each step, or 0 to let the last one ring.
constexpr int kTune[][kStepsPerBar] = {
    {76, 0, 0, 81, 0, 79, 76, 0}, {72, 0, 0, 77, 0, 76, 72, 0}, {76, 0, 0, 79, 0, 76, 74, 72},
    {74, 0, 0, 0, 0, 0, 71, 74},  {76, 0, 0, 81, 0, 83, 84, 0}, {81, 0, 0, 77, 0, 79, 81, 0},
    {79, 0, 0, 74, 0, 76, 79, 0}, {74, 0, 0, 71, 0, 0, 0, 0},
};

Sound Harmony(const Chord& chord) {
    constexpr int kArpeggio[kStepsPerBar] = {0, 2, 1, 2, 0, 2, 1, 0};

    Sound bar;
    for (const int note : chord.notes) {
        // Each note sounds twice, a twentieth of a semitone below and above, and the pair beats
        // slowly against itself. At 1.3 bars long, it fades under the next chord.
        for (const double detune : {-0.05, 0.05}) {
            bar.Add(Tone({Pitch(note + detune)}, {kBar * 1.3, 0.4, 0.0}, {.brightness = 0.35}),
                    0.06);
        }
    }
    for (int step = 0; step < kStepsPerBar; ++step) {
        // Steps 0, 3 and 6 are stressed, which groups the eight as three, three and two.
        const double accent = step % 3 == 0 ? 0.26 : 0.15;
        bar.Add(Mallet(Pitch(chord.notes[kArpeggio[step]] + 12), 0.4), accent, step * kStep);
    }
    return bar;
}

Sound Melody(std::span<const int> notes) {
    Sound bar;
    for (std::size_t step = 0; step < notes.size(); ++step) {
        if (notes[step] == 0) {
            continue;
        }
        // A note lasts until the next one in its bar. In the first bar 76 is followed by two
        // zeros, so it holds three steps, 0.75 seconds, plus 0.12 to overlap what follows. A zero
        // that opens a bar would be silence, since the bar before is not seen.
        std::size_t end = step + 1;
        while (end < notes.size() && notes[end] == 0) {
            ++end;
        }
        const double seconds = static_cast<double>(end - step) * kStep + 0.12;
        bar.Add(Tone({Pitch(notes[step])}, {seconds, 0.02, 0.6}, {0.3, 5.0, 0.004}), 0.36,
                static_cast<double>(step) * kStep);
    }
    return bar;
}

Sound Rhythm(const Chord& chord, bool endsPhrase) {
    Sound bar;
    for (const int step : {0, 3, 4, 6}) {
        // The bass jumps up an octave on step 6.
        const int note = chord.bass + (step == 6 ? 12 : 0);
        bar.Add(Tone({Pitch(note)}, {step == 0 ? 0.7 : 0.35, 0.008, 1.0}, {.brightness = 0.45}),
                0.45, step * kStep);
    }
    for (int step = 0; step < kStepsPerBar; ++step) {
        const double at = step * kStep;
        bar.Add(Hiss({7000}, {0.06, 0.004, 4.0}, 2.0), step % 2 == 0 ? 0.04 : 0.08, at);
        if (step % 4 == 0) {
            bar.Add(Thump(160, 0.2), 0.55, at);
        } else if (step % 4 == 2 || (endsPhrase && step > 4)) {
            bar.Add(Hiss({2000, 1400}, {0.14, 0.001, 4.0}), 0.22, at);
        }
    }
    return bar;
}

}  // namespace

Sound Music() {
    // 16 bars less the 8 of the tune: it starts at bar 8.
    constexpr int kTuneStart = kBars - std::size(kTune);

    Sound hall;
    Sound dry;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar % kChords.size()];
        const bool hasTune = bar >= kTuneStart;
        hall.Add(Harmony(chord), hasTune ? 0.7 : 1.0, bar * kBar);
        if (hasTune) {
            hall.Add(Melody(kTune[bar - kTuneStart]), 1.0, bar * kBar);
        }
        // Bars 3, 7, 11 and 15 end a phrase.
        dry.Add(Rhythm(chord, bar % 4 == 3), 1.0, bar * kBar);
    }
    // The held chords and the echo run on after the last bar, so WrapAround is given the 32
    // seconds of the bars, not the length of the mix. It comes last because the reverberation adds
    // to that tail.
    return hall.Reverberate(0.25, 1.2).Add(dry).CutRumble().WrapAround(kBars * kBar);
}

}  // namespace synth
