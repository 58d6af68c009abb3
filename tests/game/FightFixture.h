/*
 * Builds a small level as text, loads the game scene with it and drives play from a test. Play
 * must come first: it writes the level and its config, sets the tutorial save, loads the scene,
 * raises "StartGame" and only then begins to collect event names. Tap, Count, RunUntilRaised and
 * Entity work on that running level. A HitRecorder placed on an enemy keeps its hits, and the
 * world registers the recorders so that level text can name them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "combat/damage/DamageEffect.h"
#include "combat/damage/Damageable.h"
#include "combat/health/HealthComponent.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "foundation/events/EventManager.h"
#include "shell/saving/SaveSystem.h"
#include "support/CallRecorder.h"
#include "support/World.h"

namespace test {

/// Keeps the hits that its entity takes.
class HitRecorder : public combat::DamageEffect {
public:
    void OnDamageTook(int count, combat::Team /*team*/, int /*health*/,
                      const combat::DamageParameterList& parameters) override {
        // Hits of 0 are stored like the others, while last keeps only the parameters of the newest
        // hit.
        damage.push_back(count);
        last = parameters;
    }

    std::vector<int> damage;
    combat::DamageParameterList last;
};

/// The real game scene, playing a level that the test lays out.
class FightFixture : public testing::Test {
protected:
    static constexpr float kLeft = 0.25f;
    static constexpr float kRight = 0.75f;

    /// An enemy that stands still and records its hits.
    static std::string Dummy(std::string_view name, float x, float z, int health = 500) {
        // A search distance of 0 keeps the enemy from following the player. The text ends in a
        // comma, so several dummies can be joined into one list of children.
        return fmt::format(
            "{{name: {}, template: Templates/Enemies/Humanoid, position: [{}, 0, {}], components: "
            "[HitRecorder, HealthComponent: {{Max: {}}}], overrides: {{Fight: {{components: "
            "[AIFollowPlayer: {{_searchDistance: 0}}]}}}}}},",
            name, x, z, health);
    }

    static engine::Vec2 At(float x) {
        // The x value is a share of the screen's width: 0.25 on a screen 1000 pixels wide is pixel
        // 250. The height is fixed at a tenth of the screen.
        return engine::Vec2(engine::Screen::Size()) * engine::Vec2(x, 0.1f);
    }

    /// Starts a level with an arena for each list of children, 26 m apart.
    void Play(const std::vector<std::string>& arenas, bool tapTutorial = false) {
        // The floor slab runs from z -10 to z 50 with its top at y 0.
        std::string level =
            "template: Levels/Pieces/Level\n"
            "components: [SegmentableLevel: {_startSegment: S0}]\nchildren:\n"
            "  - {name: Slab, components: [BoxCollider: {center: [0, -1, 20], size: [30, 2, "
            "60]}]}\n";
        for (std::size_t n = 0; n < arenas.size(); ++n) {
            // Each segment names the next one, and the last gets an empty list. For n = 1 the walk
            // leads from z 0 to z 26, where arena A1 stands; for n = 0 both ends are 0.
            level += fmt::format(
                "  - {{name: S{0}, template: Levels/Pieces/Segment, components: [LevelSegment: "
                "{{_nextSegments: [{1}]}}, PositionsProvider: {{_targetPositions: [[0, 0, {2}], "
                "[0, 0, {3}]]}}], children: [{{name: A{0}, template: Levels/Pieces/Arena, "
                "position: [0, 0, {3}], components: [Arena: {{reset: true}}], children: "
                "[{4}]}}]}}\n",
                n, n + 1 < arenas.size() ? fmt::format("../S{}", n + 1) : "",
                n == 0 ? 0 : 26 * (n - 1), 26 * n, arenas[n]);
        }
        // Layout, level data and config refer to one another and are read on loading, so all are
        // written before the scene is loaded.
        world.Write("Levels/TestLayout", level);
        world.Write("Levels/Test", "{type: TemplateLevelData, Template: $Levels/TestLayout}");
        world.Write("Configs/LevelsConfig", "{type: LevelsConfig, Main: [$Levels/Test]}");
        shell::SaveSystem::Save("Tutorial", tapTutorial ? 0 : 1);
        engine::Scenes::Load("Game");
        world.RunFrames(3);
        foundation::EventManager::Invoke("StartGame");
        world.Run(0.2);
        // Listening begins after "StartGame" and a short run, so counts leave out what the start
        // itself raised.
        foundation::EventManager::Raised().Add(
            [this](std::string_view name) { events.emplace_back(name); });
    }

    void Tap(float x) {
        engine::InputQueue::Tap(At(x));
        world.RunFrames(2);
    }

    int Count(std::string_view event) const {
        return static_cast<int>(std::ranges::count(events, event));
    }

    bool RunUntilRaised(std::string_view event, double seconds = 3.0) {
        // Compares with the count at the start, so an event raised earlier does not end the wait.
        const int before = Count(event);
        return world.RunUntil([&] { return Count(event) > before; }, seconds);
    }

    combat::Damageable& Entity(std::string_view name) {
        return world.Get<combat::Damageable>(name);
    }

    std::vector<std::string> events;  ///< Since play began.
    // Declared after events and so destroyed first: an event raised while the world goes down
    // still finds a living list.
    World world{[](engine::Registry& registry) {
        registry.Add<HitRecorder>();
        CallRecorder::Register(registry);
    }};
};

}  // namespace test
