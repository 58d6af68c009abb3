#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/support/FrameLog.h"
#include "bench/support/Stage.h"
#include "engine/render/Capture.h"
#include "game/arenas/Arena.h"
#include "game/combos/EffectProcessor.h"
#include "support/Allocations.h"

namespace {

using bench::Stage;
using engine::Ref;
using engine::Vec3;

// Metres from the player: the farthest at which an enemy notices, and the nearest it only chases.
constexpr float kFar = 17.0f;
constexpr float kNear = 4.5f;

/// One open arena, with enemies all round the player and at all distances.
std::string Siege(int enemyCount) {
    std::string enemies;
    for (int enemy = 0; enemy < enemyCount; ++enemy) {
        const float turn = 360.0f * engine::kDegreesToRadians * enemy / enemyCount;
        const float distance = engine::Lerp(kNear, kFar, (enemy * 3 % 10 + 1) / 10.0f);
        enemies += fmt::format("{{template: Templates/Enemies/Melee, position: [{}, 0, {}]}},",
                               distance * std::sin(turn), distance * std::cos(turn));
    }
    return fmt::format(R"(
template: Levels/Pieces/Level
components: [SegmentableLevel: {{_startSegment: Segment}}]
children:
  - name: Segment
    template: Levels/Pieces/Segment
    children:
      - {{template: Levels/Pieces/Arena, components: [Arena: {{reset: true}}], children: [{}]}}
)",
                       enemies);
}

/// A whole undrawn frame of the game scene with that many chasing enemies. One that arrives is put
/// back, so that all are on their way in every frame: `chasing` counts those that arrived.
void ArenaFrame(benchmark::State& state) {
    Stage stage;
    test::World& world = stage.World();
    world.Write("Levels/SiegeLayout", Siege(static_cast<int>(state.range(0))));
    world.Write("Levels/Siege", "{type: TemplateLevelData, Template: $Levels/SiegeLayout}");
    world.Write("Configs/LevelsConfig", "{type: LevelsConfig, Main: [$Levels/Siege]}");
    stage.Open(0);

    const auto enemies = engine::Scenes::FindAllComponents<game::ArenaEnemy>();
    std::vector<bool> hasArrived(enemies.size());
    const auto runFrame = [&] {
        world.RunFrames();
        for (std::size_t index = 0; index < enemies.size(); ++index) {
            engine::Transform& enemy = enemies[index]->GetTransform();
            if (glm::length(enemy.Position()) < kNear) {
                enemy.SetPosition(engine::Normalized(enemy.Position()) * kFar);
                hasArrived[index] = true;
            }
        }
    };
    for (int frame = 0; frame < 600; ++frame) {
        runFrame();
    }

    hasArrived.assign(enemies.size(), false);
    const std::uint64_t allocations = test::AllocationCount();
    for ([[maybe_unused]] const auto frame : state) {
        runFrame();
    }
    state.counters["allocs_per_frame"] = {
        static_cast<double>(test::AllocationCount() - allocations),
        benchmark::Counter::kAvgIterations};
    state.counters["chasing"] = static_cast<double>(std::ranges::count(hasArrived, true));
}
BENCHMARK(ArenaFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

struct ArenaPlace {
    int level = 0;
    std::string name;
    std::size_t enemyCount = 0;
};

/// The shipped arena with the most enemies; of equals, the last.
ArenaPlace FindBusiestArena() {
    ArenaPlace busiest;
    int level = 0;
    for (const Ref<engine::Object>& layout : bench::ShippedLevels()) {
        for (const auto& arena :
             layout->GetComponentsInChildren<game::Arena>(engine::Inactive::Include)) {
            const std::size_t count =
                arena->GetComponentsInChildren<game::ArenaEnemy>(engine::Inactive::Include).size();
            if (count >= busiest.enemyCount) {
                busiest = {level, arena->Name(), count};
            }
        }
        ++level;
    }
    return busiest;
}

/// The busiest arena from its start to a second after its end, cast for one finisher after another.
/// The level is played up to it, undrawn. The argument tells whether its frames are drawn.
void BusiestArena(benchmark::State& state, Stage::Glove glove, std::string_view sides) {
    constexpr int kFramesAfterEnd = 60;
    const bool drawn = state.range(0) != 0;

    int finishers = 0;
    Stage stage;
    const ArenaPlace place = FindBusiestArena();
    stage.Open(place.level, glove);
    if (drawn) {
        engine::CaptureScreen();  // As in the game, a level's first picture is behind its menu.
    }
    const game::Arena& arena = stage.World().Get<game::Arena>(place.name);
    while (!arena.IsStarted()) {
        stage.Fight(sides);
        stage.World().RunFrames();
    }
    for (const auto& enemy : arena.GetComponentsInChildren<game::EffectProcessor>()) {
        enemy->OnKill.Add([&finishers] { ++finishers; });
    }

    bench::FrameLog log;
    for ([[maybe_unused]] const auto once : state) {
        for (int after = 0; after < kFramesAfterEnd; after += arena.IsCompleted() ? 1 : 0) {
            stage.Fight(sides);
            log.RunFrame(stage.World(), drawn);
        }
    }
    log.Report(state);
    state.counters["finishers"] = finishers;
    state.SetLabel(
        fmt::format("level {}, {}, {} enemies", place.level, place.name, place.enemyCount));
}

void OnceUndrawnAndDrawn(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(BusiestArena, FirePillar, Stage::Glove::Fire, "R")->Apply(OnceUndrawnAndDrawn);
BENCHMARK_CAPTURE(BusiestArena, Asteroid, Stage::Glove::Fire, "RRL")->Apply(OnceUndrawnAndDrawn);
BENCHMARK_CAPTURE(BusiestArena, Fireworks, Stage::Glove::Fire, "LLR")->Apply(OnceUndrawnAndDrawn);
BENCHMARK_CAPTURE(BusiestArena, DarkHole, Stage::Glove::Fire, "L")->Apply(OnceUndrawnAndDrawn);
BENCHMARK_CAPTURE(BusiestArena, Snowman, Stage::Glove::Ice, "R")->Apply(OnceUndrawnAndDrawn);
BENCHMARK_CAPTURE(BusiestArena, Icicles, Stage::Glove::Ice, "RRL")->Apply(OnceUndrawnAndDrawn);
BENCHMARK_CAPTURE(BusiestArena, IceSpike, Stage::Glove::Ice, "LLR")->Apply(OnceUndrawnAndDrawn);

}  // namespace
