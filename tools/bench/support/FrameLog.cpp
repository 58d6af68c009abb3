/*
 * Times single frames and turns the times into benchmark counters. RunFrame appends to the list in
 * running order, and Report works from it afterwards, so at least one frame must have been run.
 */
#include "bench/support/FrameLog.h"

#include <ctime>
#include <numeric>

#include "engine/render/Capture.h"
#include "engine/render/FrameRenderer.h"

namespace bench {

namespace {

/// The fewest frames that were finished in any one second.
double SlowestSecond(const std::vector<double>& seconds) {
    double fewest = std::numeric_limits<double>::infinity();
    double span = 0.0;
    for (std::size_t first = 0, last = 0; last < seconds.size(); ++last) {
        // Frames first to last form a sliding window, shortened from the front while it spans a
        // second or more. With frames of 0.4 seconds, the third brings it to 1.2, which gives 3 /
        // 1.2 = 2.5 frames per second. A log shorter than a second leaves the result infinite.
        for (span += seconds[last]; span >= 1.0; span -= seconds[first++]) {
            fewest = std::min(fewest, static_cast<double>(last - first + 1) / span);
        }
    }
    return fewest;
}

}  // namespace

void FrameLog::RunFrame(test::World& world, bool drawn) {
    using Clock = std::chrono::steady_clock;

    const std::clock_t processorStart = std::clock();
    const Clock::time_point start = Clock::now();
    world.RunFrames();
    if (drawn) {
        benchmark::DoNotOptimize(engine::CaptureScreen());
        _mostDrawCalls = std::max(_mostDrawCalls, engine::FrameRenderer::LastStats().drawCalls);
    }
    _seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    _processorSeconds += static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
}

void FrameLog::Report(benchmark::State& state) const {
    // Sorts a copy, because SlowestSecond needs the frames in the order they ran.
    std::vector<double> sorted = _seconds;
    std::ranges::sort(sorted);
    const auto count = static_cast<double>(sorted.size());
    state.counters["frames"] = count;
    state.counters["cpu_ms"] = 1000.0 * _processorSeconds / count;
    // For 200 frames this is index 198, the second slowest.
    state.counters["p99_ms"] = 1000.0 * sorted[sorted.size() * 99 / 100];
    state.counters["worst_ms"] = 1000.0 * sorted.back();
    if (_mostDrawCalls > 0) {
        state.counters["draw_calls"] = _mostDrawCalls;
        state.counters["fps"] = count / std::reduce(sorted.begin(), sorted.end());
        state.counters["slowest_second_fps"] = SlowestSecond(_seconds);
    }
}

}  // namespace bench
