#include <benchmark/benchmark.h>

#include "engine/data/Assets.h"
#include "engine/scene/Instantiate.h"
#include "support/World.h"

namespace {

/// Copying a loaded template of ten objects into the scene, and destroying the copy.
void TemplateCopy(benchmark::State& state) {
    test::World world;
    std::string yaml = "children:\n";
    for (int child = 1; child < 10; ++child) {
        yaml += "  - {name: Part, components: [{HealthComponent: {Max: 10}}]}\n";
    }
    world.Write("Sample", yaml);
    const auto sample = engine::Assets::Load<engine::Object>("Sample");

    for (auto _ : state) {
        engine::Destroy(engine::Instantiate(sample));
        world.RunFrames();
    }
}
BENCHMARK(TemplateCopy);

}  // namespace
