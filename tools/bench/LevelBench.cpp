#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/support/FrameLog.h"
#include "bench/support/Stage.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Capture.h"
#include "foundation/events/EventManager.h"

namespace {

std::size_t CountObjects(const engine::Ref<engine::Object>& layout) {
    return layout->GetComponentsInChildren<engine::Transform>(engine::Inactive::Include).size();
}

/// The level with the most objects, as "Restart" builds it: the one before is destroyed, the new
/// one lives its first frame, and all of its navigation mesh is baked, which the game itself
/// spreads over the frames that follow.
void LevelBuild(benchmark::State& state) {
    bench::Stage stage;
    const auto levels = bench::ShippedLevels();
    const auto largest = std::ranges::max_element(levels, {}, &CountObjects);
    const auto level = static_cast<int>(largest - levels.begin());
    stage.Open(level);

    for ([[maybe_unused]] const auto round : state) {
        foundation::EventManager::Invoke("Restart");
        stage.World().RunFrames();
        // From so far up, any tile could be the nearest.
        benchmark::DoNotOptimize(engine::Navigation::NearestPoint({0.0f, 10'000.0f, 0.0f}));
    }
    state.SetLabel(fmt::format("level {}, {} objects", level, CountObjects(*largest)));
}
BENCHMARK(LevelBuild)->Unit(benchmark::kMillisecond);

/// A whole level with a picture five times a second: it shows whether some other place is dearer to
/// draw than the busiest arena.
void LevelDrawn(benchmark::State& state) {
    constexpr int kFramesPerPicture = 12;

    bench::Stage stage;
    stage.Open(static_cast<int>(state.range(0)));
    engine::CaptureScreen();
    bench::FrameLog log;
    for ([[maybe_unused]] const auto once : state) {
        for (int frame = 1; stage.IsPlaying(); ++frame) {
            stage.Fight("RRRLLRLLLRRL");
            if (frame % kFramesPerPicture == 0) {
                log.RunFrame(stage.World(), true);
            } else {
                stage.World().RunFrames();
            }
        }
    }
    log.Report(state);
}
BENCHMARK(LevelDrawn)->DenseRange(1, 12)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
