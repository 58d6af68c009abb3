/*
 * Times drawing one picture of a fixed scene and reading it back. The scene comes from two YAML
 * strings: the avenue is spawned once, the figure once and then copied up to the number asked for.
 * A stretch of simulation and one capture come before the loop, which then captures again and
 * again without running a frame in between.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Capture.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Instantiate.h"
#include "support/World.h"

namespace {

constexpr const char* kAvenue = R"(
components:
  - Atmosphere: {fog: {enabled: true, startDistance: 25, endDistance: 90}}
children:
  - {position: [0, 2.2, -6], rotation: [8, 0, 0], components: [Camera]}
  - scale: 30
    components:
      - MeshRenderer:
          primitive: Plane
          castShadows: false
          material:
            texture: {pattern: Checker, color: "#8fdc5a", background: "#84d251"}
            worldMapped: true
            tiling: 0.25
  - components:
      - MeshRenderer:
          mesh:
            parts:
              - position: [4.6, 0, 3]
                mirror: X
                repeat: {count: 20, offset: [0.3, 0, 2], scatter: [1, 0, 1], scatterScale: 0.25}
                parts:
                  - {shape: Cylinder, size: [0.5, 4, 0.5], taper: 0.6, color: "#a06a40"}
                  - {shape: Icosphere, size: 2.4, position: [0, 2.8, 0], roughness: 0.13,
                     color: "#35a84a", topColor: "#a5ec5a", mottle: 0.04}
)";

// At a rate of 40 and a lifetime of 0.7, each figure settles at about 28 live particles. The
// sphere's bone and the child object share the name Head, so rename them together.
constexpr const char* kBurningFigure = R"(
components:
  - FigureRenderer:
      material: {color: "#ff5a4e", gloss: 0.25, rim: "#ffffff60"}
      mesh:
        parts:
          - {shape: Sphere, size: 0.55, bone: Head, segments: 16}
          - {shape: Capsule, size: [0.5, 0.8, 0.36], position: [0, 1, 0]}
          - {shape: Capsule, size: 0.18, from: [0.2, 1.3, 0], to: [0.55, 0.75, 0.1], mirror: X}
          - {shape: Capsule, size: 0.22, from: [0.1, 0.85, 0], to: [0.18, 0, 0], mirror: X}
children:
  - name: Head
    position: [0, 1.62, 0]
    components:
      - ParticleSystem: {loop: true, rate: 40, shape: Cone, speed: [1, 1.8], lifetime: 0.7,
                         size: [0.5, 0.8], pattern: Flame, additive: 0.3,
                         colorOverLife: ["#ffe860", "#ff8a20", "#f0301000"]}
)";

/// One 540x960 picture of that many burning figures in an avenue, read back from the GPU.
void DrawPicture(benchmark::State& state) {
    test::World world;
    world.Spawn(kAvenue);
    const engine::Ref<engine::Object> figure = world.Spawn(kBurningFigure);
    // The spawned figure counts as the first, so an argument of 1 makes no copies. The division is
    // whole: copy 7 stands at x = 7 % 5 - 2 = 0 and z = 7 / 5 * 2 = 2.
    for (int i = 1; i < state.range(0); ++i) {
        engine::Instantiate(figure, engine::Vec3(i % 5 - 2, 0, i / 5 * 2), engine::kNoRotation);
    }
    // This outlasts a particle's lifetime of 0.7, so the flames have filled up before timing
    // starts.
    world.Run(1.0);
    engine::CaptureScreen();  // Compiles the shaders.

    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(engine::CaptureScreen());
    }
    // Read once after the loop, so both counters describe the last picture and are not sums.
    state.counters["draw_calls"] = engine::FrameRenderer::LastStats().drawCalls;
    state.counters["triangles"] = engine::FrameRenderer::LastStats().triangles;
}
// Processor time would leave out the waiting for the GPU, hence real time.
BENCHMARK(DrawPicture)->Arg(1)->Arg(20)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
