// Makes every sound of the game: build/release/tricast-synth assets/Sounds

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "Effects.h"
#include "Music.h"

int main(int count, char** arguments) {
    constexpr double kMusicDecibels = -20.0;

    // The program's own name counts as one.
    if (count != 2) {
        fmt::print(stderr, "usage: tricast-synth FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        for (const synth::Effect& effect : synth::Effects()) {
            const std::filesystem::path file = folder / fmt::format("{}.wav", effect.name);
            // The filter goes first, as an offset could hide the silence Trim looks for; Level
            // goes last, so that the peaks Save gets are bounded.
            effect.make().CutRumble().Trim().Level(effect.decibels).Save(file);
        }
        // Not trimmed, as a fade at the end would break the loop.
        synth::Music().Level(kMusicDecibels).Save(folder / "Music.wav");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tricast-synth: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
