#pragma once

#include <vector>

#include <benchmark/benchmark.h>

#include "support/World.h"

namespace bench {

/// Runs frames one by one, and keeps what each took.
class FrameLog {
public:
    /// A drawn frame includes reading its picture back, so that the GPU has finished it.
    void RunFrame(test::World& world, bool drawn);

    /// `p99_ms` and `worst_ms`; for drawn frames also `fps`, `slowest_second_fps` and the most
    /// `draw_calls`. `cpu_ms` is the mean over all threads, which a busy machine disturbs least.
    void Report(benchmark::State& state) const;

private:
    std::vector<double> _seconds;
    double _processorSeconds = 0.0;
    int _mostDrawCalls = 0;
};

}  // namespace bench
