/*
 * Checks when, where and how often a SpawnControl makes objects, and how keyed pools lend copies
 * and take them back. Rig spawns a control with the components under test, and Watch records the
 * time of each spawn and a letter for each start and end. The tests run the world for a set time
 * and compare these records. The pool tests load a scene whose pool is registered under a key, and
 * reach it both directly and through that key.
 */
#include <set>

#include "combat/Battlefield.h"
#include "combat/pools/PoolUtility.h"
#include "combat/spawning/SpawnPresenter.h"
#include "combat/spawning/SpawnTransformer.h"
#include "combat/waves/WaveSpawn.h"
#include "engine/core/Geometry.h"
#include "engine/time/Time.h"
#include "support/KitScenes.h"

namespace combat {
namespace {

using engine::Ref;
using engine::Transform;
using engine::Vec3;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using testing::ThrowsMessage;

class SpawningTest : public testing::Test {
protected:
    SpawningTest() {
        test::AddKitScenes(world);
        world.Write("Crate", "name: Crate");
    }

    /// A control with room for `capacity` crates, and the points A, B and C at x = 1, 2 and 3.
    /// `more` is a list of further components, and of changes to those it has.
    void Rig(std::string_view more,
             std::string_view provider = "SingleSpawnPointProvider, _spawnPoint: A",
             int capacity = 99) {
        // The text in `provider` lands inside the braces of ParameterProvider, so further fields
        // may follow the type. `more` ends a list, where an empty text after the comma is allowed.
        world.Write("Rig", R"(
components:
  - LimitedSpawnContainer: {Templates: [$Crate, $Crate, $Crate]}
  - Spawner: {reset: true}
  - CallRecorder
children:
  - name: Points
    children:
      - {name: A, position: [1, 5, 0]}
      - {name: B, position: [2, 5, 0]}
      - {name: C, position: [3, 5, 0]}
  - name: Camera
    position: [9, 10, 0]
    components: [Camera: {orthographic: true, orthographicSize: 4}])");
        Watch(world.Spawn<SpawnControl>(fmt::format(R"(
template: Rig
components: [
  LimitedSpawnContainer: {{Capacity: {}}},
  SpawnControl: {{reset: true, ParameterProvider: {{type: {}}}}},
  {}])",
                                                    capacity, provider, more)));
    }

    // Times count from this call, not from the start of the world. Handlers on an earlier control
    // still write to the same lists, so that control must have stopped spawning before another is
    // watched.
    void Watch(Ref<SpawnControl> watched) {
        control = watched;
        times.clear();
        events.clear();
        control->Spawner->Spawned().Add([this, start = engine::Time::Now()](auto) {
            times.push_back(engine::Time::Now() - start);
        });
        control->Started.Add([this] { events += "S"; });
        control->Ended.Add([this] { events += "E"; });
    }

    static auto About(std::vector<double> seconds) { return Pointwise(DoubleNear(0.06), seconds); }

    test::World world{&test::CallRecorder::Register};
    Ref<SpawnControl> control;
    std::vector<double> times;
    std::string events;
};

// Complete comes at 5 seconds, and the 3 after it show that nothing more is spawned: the interval
// of 2 and the delay of 6 would both be due at 6. Without a mode, TryBegin spawns at once and
// neither event fires.
TEST_F(SpawningTest, EachModeSpawnsOnItsOwnSchedule) {
    const struct {
        const char* mode;
        std::vector<double> times;
        const char* events;
    } cases[] = {{"", {0.0}, ""},
                 {"IntervalSpawn: {_interval: 2}", {2.0, 4.0}, "SE"},
                 {"SequentialSpawn", {0.0}, "SE"},
                 {"SequentialSpawn: {Delay: 1.5}", {1.5}, "SE"},
                 {"SequentialSpawn: {Delay: 6}", {}, "SE"},
                 {"PrewarmSpawn", {0.0, 0.0, 0.0}, "SE"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.mode);
        Rig(expected.mode);
        control->TryBegin();
        world.Run(5.0);
        control->Complete();
        world.Run(3.0);
        EXPECT_THAT(times, About(expected.times));
        EXPECT_EQ(events, expected.events);
    }
}

TEST_F(SpawningTest, FullContainerHoldsTheIntervalUpUntilItIsCleared) {
    Rig("IntervalSpawn: {_interval: 1}, IntervalSpawnPresenter: {_intervalSpawn: .}, "
        "Spawner: {_usePool: true}",
        "SingleSpawnPointProvider, _spawnPoint: A", 2);
    control->TryBegin();
    world.Run(4.5);
    // A copy, since the container's own list changes below. One crate is destroyed before Clear,
    // so just the other can go to the pool, and the spawn at 5 has to reuse it.
    const std::vector made = control->Spawner->Container->Instances;
    engine::DestroyNow(made[0]);
    control->Spawner->Clear();
    EXPECT_FALSE(made[1]->IsActive());

    world.Run(1.0);
    EXPECT_THAT(times, Pointwise(DoubleNear(0.1), {1.0, 2.0, 5.0}));
    EXPECT_THAT(control->Spawner->Container->Instances, ElementsAre(made[1]));
    EXPECT_EQ(events, "S");
}

// Resuming a control that is not paused must not add a second timer, or ten frames would give more
// than ten spawns.
TEST_F(SpawningTest, IntervalOfZeroSpawnsOnceAFrameHoweverOftenItIsResumed) {
    Rig("IntervalSpawn");
    control->TryBegin();
    control->Unpause();
    control->Unpause();
    world.RunFrames();
    times.clear();
    world.RunFrames(10);
    EXPECT_EQ(times.size(), 10u);
}

// Both timers tick at 1 and 2 seconds, which makes 4 ticks in 2.5 seconds. Stop has to end them
// both, or the last 2 seconds would add more.
TEST_F(SpawningTest, ObservableIntervalAddsATimerAtEachRestart) {
    ObservableInterval interval(nullptr, 1.0f);
    int ticks = 0;
    interval.Restart([&] { ++ticks; });
    interval.Restart([&] { ++ticks; });
    world.Run(2.5);
    interval.Stop();
    world.Run(2.0);
    EXPECT_EQ(ticks, 4);
}

// `_lastIndex` names the point used before, so 1 in [C, A, B] gives B and then wraps to C. For the
// top of the screen, y is the camera's 10 plus its half height of 4 less the offset of 1, while x
// is that of the root, 3, and not the camera's 9.
TEST_F(SpawningTest, ProvidersGiveTheirPoints) {
    const struct {
        const char* provider;
        std::vector<float> xs;
        float y;
    } cases[] = {
        {"SerialSpawnPointProvider, _points: [C, A]", {3, 1, 3, 1}, 5},
        {"PresetSpawnPointProvider, Preset: Points", {1, 2, 3, 1}, 5},
        {"PresetSpawnPointProvider, Preset: Points, _lastIndex: 0", {2, 3, 1}, 5},
        {"SerialSpawnPointProvider, _points: [C, A, B], _lastIndex: 1", {2, 3}, 5},
        {"RandomSpawnPointProvider, _points: [B]", {2, 2}, 5},
        {"FreePointProvider, _points: [B, C, A]", {2, 3, 1}, 5},
        {"TopScreenSpawnPointProvider, _root: C, _camera: Camera, _offset: 1", {3, 3}, 13}};
    for (const auto& [provider, xs, y] : cases) {
        SCOPED_TRACE(provider);
        Rig("", provider);
        for (const float x : xs) {
            EXPECT_THAT(control->TrySpawnFromContainer()->GetTransform().Position(),
                        IsNear(Vec3(x, y, 0.0f), 1e-4f));
        }
    }
}

// The third tick finds both points taken and completes the control, and later ticks must not
// complete it again. An object hangs under its point, so destroying the first one frees A, and a
// direct call can still spawn there after the end.
TEST_F(SpawningTest, RunningOutOfFreePointsCompletesTheControlOnce) {
    Rig("IntervalSpawn: {_interval: 1}", "FreePointProvider, _points: [A, B]");
    control->TryBegin();
    world.Run(6.0);
    EXPECT_THAT(times, About({1.0, 2.0}));
    EXPECT_EQ(events, "SE");

    engine::DestroyNow(control->Spawner->Container->Instances[0]);
    EXPECT_EQ(control->TrySpawnFromContainer()->GetTransform().Parent()->Name(), "A");
}

TEST_F(SpawningTest, TransformerTurnsAndPlacesWithinItsRanges) {
    Rig("SpawnTransformer: {_rotationStep: 90, _minTranslation: [10, 20], "
        "_maxTranslation: [11, 20]}");
    std::set<int> angles;
    // Starts as a single point inside the expected range, so that the box is not stretched to the
    // origin. Ninety spawns stay below the rig's capacity of 99.
    engine::Bounds places{{11, 5, 20}, {11, 5, 20}};
    for (int count = 0; count < 90; ++count) {
        const Transform& made = control->TrySpawnFromContainer()->GetTransform();
        // Rounding keeps float noise from adding nearly equal angles to the set.
        angles.insert(engine::RoundToInt(made.EulerAngles().y));
        places.Encapsulate(made.Position());
    }
    EXPECT_THAT(angles, ElementsAre(0, 90, 180));
    EXPECT_THAT(places.min, IsNear(Vec3(10, 5, 20), 0.2f));
    EXPECT_THAT(places.max, IsNear(Vec3(12, 5, 21), 0.2f));
}

TEST_F(SpawningTest, ARandomTurnNeedsAStepOfOneTo360Degrees) {
    for (const int step : {-90, 361, 0}) {
        Rig(fmt::format("SpawnTransformer: {{_rotating: Random, _rotationStep: {}}}", step));
        const auto transformer = control->GetComponent<SpawnTransformer>();
        EXPECT_THROW(transformer->Transform(control->GetComponent<Transform>()), std::out_of_range)
            << step;
    }
}

TEST_F(SpawningTest, WavesOfASceneSpawnAndFinish) {
    engine::Scenes::Load("Waves");
    Watch(world.Get<SpawnControl>("Waves"));
    world.Run(3.4);
    EXPECT_FALSE(engine::Scenes::Find("Flag"));
    world.Run(2.0);
    EXPECT_THAT(times, About({1.0, 1.5, 3.5, 3.52}));
    EXPECT_TRUE(engine::Scenes::Find("Flag"));
    EXPECT_EQ(world.Get<WaveSpawn>("Waves").FullCount(), 4);
}

// Each instruction here waits 1 second. The pause at 0.5 discards the time already waited, so
// resuming at 2 gives the first crate at 3 and not at 2.5, and the second at 4. These two fill the
// container, which holds the third back until after Clear at 9.5.
TEST_F(SpawningTest, WavesWaitForRoomAndForResumesAndSkipNothing) {
    world.Write("Two", R"(
type: WavesPreset
Elements:
  - Instructions: [Template: $Crate, Template: $Crate]
  - Instructions: [Template: $Crate])");
    Rig("WaveSpawn: {_waves: $Two, _wavesOver: [{call: CallRecorder.Say, with: over}]}",
        "SingleSpawnPointProvider, _spawnPoint: A", 2);
    // Pausing and resuming from within a spawn must leave one run, on the next instruction.
    control->Spawner->Spawned().Add([this](auto) {
        control->Pause();
        control->Unpause();
    });
    control->TryBegin();
    world.Run(0.5);
    control->Pause();
    world.Run(1.5);
    control->Unpause();
    control->Unpause();
    world.Run(6.0);
    control->Unpause();
    world.Run(1.5);
    control->Spawner->Clear();
    // Waiting for room is not the end: `over` may be said only after the last crate.
    EXPECT_EQ(test::CallRecorder::Take(), "");

    world.Run(4.0);
    EXPECT_THAT(times, About({3.0, 4.0, 10.0}));
    EXPECT_EQ(test::CallRecorder::Take(), "over");
}

TEST_F(SpawningTest, WavesResumedWhileRunningGoOnAsOneRun) {
    world.Write(
        "Pair",
        "{type: WavesPreset, Elements: [Instructions: [Template: $Crate, Template: $Crate]]}");
    Rig("WaveSpawn: {_waves: $Pair}");
    control->TryBegin();
    control->Unpause();
    control->Unpause();
    world.Run(2.5);
    EXPECT_THAT(times, About({1.0, 2.0}));
}

class KeyedPoolTest : public SpawningTest {
protected:
    KeyedPoolTest() {
        world.Write("Scenes/Pooled", R"(
objects:
  - name: Pool
    components:
      - TransformPool: {PoolKey: crates, PoolParent: ., InitializeCount: 2, pooledObject: $Crate})");
        Load();
    }

    // Each load logs one Initialize error, which is taken here. The pool is looked up anew,
    // because a second load brings another one.
    void Load() {
        engine::Scenes::Load("Pooled");
        EXPECT_THAT(world.TakeLog(engine::LogLevel::Error), ElementsAre("Initialize"));
        pool = world.Get<TransformPool>("Pool");
    }

    static Ref<Transform> Get() { return PoolHandler::Get<Transform>("crates"); }

    Ref<TransformPool> pool;
};

TEST_F(KeyedPoolTest, CopiesComeBackLastInFirstOutAndOnlyOnce) {
    const Ref<Transform> first = Get();
    const Ref<Transform> second = pool->GetObject();
    EXPECT_EQ(pool->GetTransform().ChildCount(), 2);
    first->SetParent(nullptr);

    PoolUtility::ReturnToThePool(first);
    PoolUtility::ReturnToPool_Beacon<Transform>(second->GetObject());
    // This repeated return has to be ignored, or the next two calls of Get would both give second.
    // The returns also put first back under the pool, as the child count of 2 shows.
    PoolUtility::ReturnToThePool(second, "crates");
    EXPECT_EQ(Get(), second);
    EXPECT_EQ(Get(), first);
    EXPECT_EQ(pool->GetTransform().ChildCount(), 2);

    const Ref<Transform> third = Get();
    EXPECT_EQ(pool->GetTransform().ChildCount(), 3);
    pool->Return(third);
    EXPECT_EQ(Get(), third);
    pool->Return(third);
    // A copy destroyed while it lies in the pool must not be handed out.
    engine::DestroyNow(third->GetObject());
    EXPECT_TRUE(Get());
}

TEST_F(KeyedPoolTest, APoolTakesItsFreeCopiesAlongButNoneThatIsLent) {
    const Ref<Transform> lent = Get();
    const Ref<Transform> free = pool->currentPool->InPool.back();
    engine::DestroyNow(pool);
    world.RunFrames();
    EXPECT_TRUE(lent);
    EXPECT_FALSE(free);
}

TEST_F(KeyedPoolTest, KeyBelongsToOnePoolUntilItsSceneCloses) {
    EXPECT_THAT([] { PoolHandler::AddPool<Transform>(nullptr, "crates", 0, nullptr); },
                ThrowsMessage<std::exception>("ERROR, KEY SETTED, POOLED CREATE BREAK"));
    EXPECT_THAT([] { PoolHandler::Get<Transform>("kegs"); },
                ThrowsMessage<std::exception>("Pool key not found"));
    EXPECT_THROW(PoolHandler::Return("kegs", Get()), std::out_of_range);
    EXPECT_THROW(PoolHandler::Return(pool->GetObject()), std::out_of_range);

    // The same key can be registered again because loading closes the first scene, whose pool
    // gives it up.
    Load();
    EXPECT_EQ(Get()->Parent(), Ref(pool->GetTransform()));
}

}  // namespace
}  // namespace combat
