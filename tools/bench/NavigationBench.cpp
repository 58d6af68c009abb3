#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "support/World.h"

namespace {

/// The first path of a level, which pays for the tiles that it crosses: the longer chain of arenas
/// must cost no more than the short one.
void FirstPath(benchmark::State& state) {
    std::string arenas;
    for (int arena = 0; arena < state.range(0); ++arena) {
        arenas += fmt::format("{{template: Templates/Arena, position: [0, 0, {}]}},", arena * 24);
    }
    test::World world;
    world.Write("Templates/Arena", R"(
children:
  - {name: Floor, position: [0, -0.5, 0], scale: [16, 1, 24], components: [BoxCollider]}
  - {name: Left, position: [-8, 1.5, 0], scale: [1, 3, 24], components: [BoxCollider]}
  - {name: Right, position: [8, 1.5, 0], scale: [1, 3, 24], components: [BoxCollider]}
  - {name: Pillar, position: [0, 2, 0], scale: 2, components: [CapsuleCollider]}
)");
    const auto surface = world.Spawn<engine::NavSurface>(
        fmt::format("{{components: [NavSurface], children: [{}]}}", arenas));
    engine::NavPath path;
    for ([[maybe_unused]] const auto round : state) {
        surface->Rebake();
        engine::Navigation::PlanPath({0.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -6.0f}, path);
    }
}

BENCHMARK(FirstPath)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
