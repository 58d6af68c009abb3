/*
 * Builds the game's sound effects by layering the instruments, with no recorded samples. Each
 * maker starts from one sound and adds others with a gain and a start in seconds; some then
 * reverberate the whole mix, so the echo covers all the layers added before it. Run, Horn, Boom
 * and Shatter are building blocks shared by several effects. The makers are private to the file
 * and reach callers through the table at the end, which pairs each with a name and a level.
 */
#include "Effects.h"

#include "Instruments.h"

namespace synth {

namespace {

/// Notes one after another, `step` seconds apart.
Sound Run(Sound (*instrument)(double, double), std::initializer_list<int> notes, double step,
          double ring) {
    // Each note sounds for `ring` whatever the step, so notes overlap when `ring` is the longer. A
    // step of 0 starts them together, as a chord.
    Sound sound;
    int index = 0;
    for (const int note : notes) {
        sound.Add(instrument(Pitch(note), ring), 1.0, step * index++);
    }
    return sound;
}

Sound Horn(double frequency, double seconds) {
    return Tone({frequency}, {seconds, 0.02, 0.8}, {0.55, 5.5, 0.004});
}

Sound Boom(double seconds) {
    // The drum falls from 170 Hz to about 49 and ends at 0.7 of the length, leaving the tail to
    // the noise.
    return Thump(170, seconds * 0.7).Add(Roar({2600, 160, 0.5}, {seconds, 0.004, 3.0}), 0.9);
}

Sound Shatter(int shards, double seconds) {
    // Crackle and Sparkle get the same count, hence the same seed and pattern of times. The snaps
    // are squeezed into half the length: one at 0.1 s has its chime at 0.21.
    return Hiss({5200, 2600}, {seconds * 0.5, 0.001, 5.0}, 1.5)
        .Add(Crackle(shards, seconds * 0.5, 3800), 0.5)
        .Add(Sparkle(shards, seconds), 0.35, 0.01);
}

// The interface.

Sound Click() {
    return Tone({520, 880, 0.5}, {0.08, 0.002, 3.0}).Add(Mallet(Pitch(88), 0.05), 0.25);
}

Sound Win() {
    // The last of the four single notes starts at 0.33 and rings until 0.51, so the chord entering
    // at 0.48 leaves no gap.
    return Run(Horn, {67, 72, 76, 79}, 0.11, 0.18)
        .Add(Run(Horn, {72, 76, 79, 84}, 0.0, 1.0), 0.5, 0.48)
        .Add(Run(Mallet, {48, 60}, 0.0, 0.8), 0.5, 0.48)
        .Add(Sparkle(10, 0.8), 0.25, 0.5)
        .Reverberate(0.25, 0.9);
}

Sound Lose() {
    // The three horns start at 0, 0.24 and 0.48, and the long tone takes the fourth beat at 0.72.
    // It sinks by a semitone, mostly late: halfway through, 0.5^2.5 gives about 18% of the way.
    return Run(Horn, {64, 62, 60}, 0.24, 0.3)
        .Add(Tone({Pitch(57), Pitch(56), 2.5}, {1.0, 0.03, 0.8}, {0.5, 6.0, 0.012}), 1.0, 0.72)
        .Add(Mallet(Pitch(45), 0.9), 0.6, 0.72)
        .Reverberate(0.2, 0.8);
}

Sound Upgrade() {
    // Four mallet notes at 0.055 apart take 0.22, which is when the chimes carry the climb on.
    return Run(Mallet, {72, 76, 79, 84}, 0.055, 0.3)
        .Add(Run(Chime, {88, 91}, 0.06, 0.6), 0.6, 0.22)
        .Add(Hiss({900, 5000}, {0.35, 0.2}, 3.0), 0.15)
        .Reverberate(0.25, 0.6);
}

Sound Coin() {
    return Mallet(Pitch(88), 0.1).Add(Chime(Pitch(93), 0.35), 1.0, 0.06);
}

// The fight.

Sound EnemyHit() {
    return Thump(380, 0.14).Add(Hiss({1900, 700}, {0.07, 0.001, 4.0}), 0.7);
}

Sound EnemyDie() {
    return Tone({620, 130, 0.8}, {0.34, 0.004, 1.5}, {0.45, 24.0, 0.06})
        .Add(Thump(240, 0.16), 0.7)
        .Add(Hiss({1500, 400}, {0.3, 0.02}), 0.35);
}

Sound ObstacleDestroyed() {
    return Thump(210, 0.25)
        .Add(Hiss({1600, 500}, {0.2, 0.001, 4.0}), 0.8)
        .Add(Crackle(14, 0.4, 1100), 1.0)
        .Add(Run(Mallet, {57, 52, 62, 55}, 0.07, 0.09), 0.3, 0.04);
}

Sound Shot() {
    // A bend of 0.6 drops the pitch early: halfway through, it is already near 448 Hz.
    return Tone({1500, 240, 0.6}, {0.17, 0.002, 2.0}, {.brightness = 0.35})
        .Add(Hiss({3000, 1200}, {0.05, 0.001}), 0.4);
}

Sound FireCast() {
    return Hiss({350, 1700, 0.7}, {0.38, 0.05, 2.0}, 1.6)
        .Add(Tone({130, 300}, {0.25, 0.02}, {.brightness = 0.4}), 0.5)
        .Add(Crackle(6, 0.3, 2600), 0.3, 0.04);
}

Sound FireBlast() {
    return Boom(0.6).Add(Crackle(12, 0.5, 2200), 0.4, 0.06);
}

Sound IceCast() {
    return Run(Chime, {81, 88, 93}, 0.035, 0.25)
        .Add(Hiss({2200, 5500}, {0.28, 0.04}, 4.0), 0.6)
        .Reverberate(0.15, 0.3);
}

Sound IceBlast() {
    return Shatter(9, 0.35).Add(Thump(260, 0.18), 0.8).Reverberate(0.15, 0.4);
}

Sound GravityCast() {
    // Climbs two octaves, from 110 Hz to 440, under a vibrato fast enough to be heard as a warble.
    // GravityBlast falls instead.
    return Tone({Pitch(45), Pitch(69), 0.8}, {0.38, 0.04, 1.0}, {0.5, 19.0, 0.09})
        .Add(Hiss({300, 1300}, {0.34, 0.08}, 7.0), 0.3);
}

Sound GravityBlast() {
    return Tone({Pitch(64), Pitch(33), 0.6}, {0.6, 0.004, 1.8}, {0.55, 13.0, 0.12})
        .Add(Thump(150, 0.3), 0.7)
        .Add(Hiss({1500, 200, 0.6}, {0.5}, 6.0), 0.4)
        .Reverberate(0.2, 0.4);
}

// The finishers.

Sound Pillar() {
    // The boom covers the start while the roar, slower to rise, swells and opens from 300 Hz to
    // 2400.
    return Boom(0.5)
        .Add(Roar({300, 2400, 0.6}, {1.5, 0.25, 1.0}), 0.9)
        .Add(Tone({Pitch(45), Pitch(57)}, {1.3, 0.2, 1.0}, {0.6, 9.0, 0.02}), 0.4)
        .Add(Crackle(30, 1.2, 2400), 0.5, 0.15)
        .Reverberate(0.2, 0.6);
}

Sound Asteroid() {
    return Boom(1.3)
        .Add(Thump(110, 0.9), 0.6, 0.05)
        .Add(Hiss({2200, 300, 0.6}, {0.5, 0.01, 1.5}, 9.0), 0.4)
        .Add(Crackle(26, 1.1, 900), 0.5, 0.1)
        .Reverberate(0.3, 0.9);
}

Sound Snowman() {
    Sound sound = Roar({1400, 300}, {0.3, 0.01});
    double at = 0.0;
    // Each tone rises an octave and lasts 0.16, a little over the 0.13 between starts. After the
    // loop `at` is 0.39, where the chimes come in.
    for (const int note : {48, 55, 60}) {  // One for each ball of snow.
        sound.Add(Tone({Pitch(note), Pitch(note + 12), 0.5}, {0.16}, {.brightness = 0.3}), 1.2, at);
        sound.Add(Crackle(8, 0.06, 1500), 0.3, at);
        at += 0.13;
    }
    return sound.Add(Run(Chime, {88, 88, 91, 96}, 0.09, 0.45), 0.45, at).Reverberate(0.2, 0.6);
}

Sound Icicles() {
    return Run(Chime, {100, 96, 98, 93, 91, 93, 88, 84}, 0.08, 0.3)
        .Add(Run(Thump, {64, 60, 62, 57}, 0.16, 0.14), 0.9, 0.08)
        .Add(Shatter(14, 0.7), 0.7)
        .Reverberate(0.25, 0.7);
}

Sound DarkHole() {
    // Two tones a fifth apart both sink two octaves, and their unequal vibratos keep them from
    // moving as one. The hiss goes the other way, rising for 1.3 of its 1.5 seconds.
    return Tone({Pitch(57), Pitch(33), 0.8}, {1.7, 0.15, 0.5}, {0.65, 7.0, 0.07})
        .Add(Tone({Pitch(64), Pitch(40), 0.8}, {1.7, 0.3, 0.5}, {0.5, 9.5, 0.07}), 0.5)
        .Add(Hiss({200, 2400, 1.6}, {1.5, 1.3}, 6.0), 0.45)
        .Add(Thump(160, 0.4), 0.8)
        .Reverberate(0.3, 0.8);
}

Sound Fireworks() {
    Sound sound;
    // The whistle lasts 0.32, so the first burst at 0.28 cuts into its end.
    sound.Add(Tone({700, 2300, 0.7}, {0.32, 0.05, 0.3}, {0.1, 30.0, 0.015}), 0.35);
    double frequency = 220;
    for (const double at : {0.28, 0.5, 0.66}) {
        sound.Add(Thump(frequency, 0.25), 1.0, at);
        sound.Add(Roar({frequency * 16, 500, 0.5}, {0.3, 0.001, 4.0}), 0.8, at);
        // Each burst is higher than the last: 220, 264 and about 317 Hz, with the noise starting
        // 16 times above.
        frequency *= 1.2;
    }
    return sound.Add(Crackle(40, 0.9, 3600), 0.5, 0.45)
        .Add(Sparkle(8, 0.7), 0.2, 0.6)
        .Reverberate(0.3, 0.8);
}

Sound IceSpike() {
    // The hiss peaks when its attack ends at 0.11, and the other layers all start at that moment.
    // Change one of these times and the rest must follow.
    return Hiss({700, 5200, 1.4}, {0.16, 0.11}, 5.0)
        .Add(Thump(200, 0.45), 1.4, 0.11)
        .Add(Run(Chime, {69, 76, 81}, 0.0, 1.0), 0.35, 0.11)
        .Add(Shatter(11, 0.6), 0.8, 0.11)
        .Reverberate(0.25, 0.8);
}

// A new maker needs a row here to be reached. The array is static, so the span from Effects()
// stays valid.
constexpr Effect kEffects[] = {
    {"Click", Click, -22},
    {"Win", Win, -15},
    {"Lose", Lose, -16},
    {"Upgrade_Successful", Upgrade, -17},
    {"Currency_Added", Coin, -23},
    {"EnemyHit", EnemyHit, -20},
    {"EnemyDie", EnemyDie, -18},
    {"ObstacleDestroyed", ObstacleDestroyed, -17},
    {"Shot", Shot, -21},
    {"FireCast", FireCast, -20},
    {"FireBlast", FireBlast, -16},
    {"IceCast", IceCast, -22},
    {"IceBlast", IceBlast, -18},
    {"GravityCast", GravityCast, -19},
    {"GravityBlast", GravityBlast, -16},
    {"FinisherPillar", Pillar, -14},
    {"FinisherAsteroid", Asteroid, -13},
    {"FinisherSnowman", Snowman, -15},
    {"FinisherIcicles", Icicles, -17},
    {"FinisherDarkHole", DarkHole, -14},
    {"FinisherFireworks", Fireworks, -15},
    {"FinisherIceSpike", IceSpike, -15},
};

}  // namespace

std::span<const Effect> Effects() {
    return kEffects;
}

}  // namespace synth
