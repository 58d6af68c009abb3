/*
 * Times frames in which many copies of one animated figure move. The figure's template is built as
 * text, its bones and its animation tracks side by side, then written to the store and
 * instantiated before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/data/Assets.h"
#include "engine/scene/Instantiate.h"
#include "support/World.h"

namespace {

/// A whole frame with that many figures, each swinging five limbs of three bones.
void AnimatedFigures(benchmark::State& state) {
    std::string bones = "children:\n";
    std::string animator = "components:\n- Animator:\n   clip:\n    loop: true\n    tracks:\n";
    for (int limb = 0; limb < 5; ++limb) {
        // Each limb is a chain, such as A0 holding B0 holding C0; the tracks below find the bones
        // by these names.
        bones += fmt::format(
            "- {{name: A{0}, children: [{{name: B{0}, children: [{{name: C{0}}}]}}]}}\n", limb);
        for (const char bone : {'A', 'B', 'C'}) {
            // The first and last keys are equal, so the loop has no jump.
            animator += fmt::format("     {}{}: {{rotation: [[0, 30], [0.3, -30], [0.6, 30]]}}\n",
                                    bone, limb);
        }
    }
    test::World world;
    world.Write("Figure", bones + animator);
    for (int figure = 0; figure < state.range(0); ++figure) {
        engine::Instantiate(engine::Assets::Load<engine::Object>("Figure"));
    }

    // With 100 figures of 15 bones, each pass moves 1500 bones.
    for (auto _ : state) {
        world.RunFrames();
    }
}
BENCHMARK(AnimatedFigures)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
