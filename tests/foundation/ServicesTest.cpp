/*
 * Runs the configuration, singleton, timing and scene helpers inside a small test world. The
 * fixture registers the classes that the tests build from data, makes points for the distance
 * searches, and hands out actions that raise one shared counter. The timing tests work by
 * advancing the world by frames or seconds and reading that counter in between, so their steps
 * depend on order: each expected value includes what ran before it. Other tests destroy or
 * deactivate objects and then check which one is found next.
 */
#include <list>
#include <set>

#include <gmock/gmock.h>

#include "foundation/config/AssetSingleton.h"
#include "foundation/config/ObjectConfigLocator.h"
#include "foundation/scene/CachedComponent.h"
#include "foundation/scene/CollectionExtensions.h"
#include "foundation/scene/ComponentExtensions.h"
#include "foundation/scene/ComponentStorage.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/SceneUtils.h"
#include "foundation/singletons/SceneSingleton.h"
#include "foundation/timing/ExtendedComponent.h"
#include "foundation/timing/PreciseSecondsWait.h"
#include "foundation/timing/RoutineObject.h"
#include "foundation/timing/RoutineUtility.h"
#include "foundation/timing/Timers.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace foundation {
namespace {

using engine::Ref;
using engine::Transform;

// The namespace becomes part of the full name, Sea.TideConfig, which the error below shows, while
// the data is still stored under the bare class name.
struct TideConfig : ObjectConfig<TideConfig> {
    static void Describe(engine::Type<TideConfig>& type) {
        type.Namespace("Sea");
        type.Field("Height", &TideConfig::Height);
    }
    int Height = 0;
};
struct WindConfig : ObjectConfig<WindConfig> {};
struct Almanac : AssetSingleton<Almanac> {};
struct Lighthouse : SceneSingleton<Lighthouse> {};
struct Buoy : ExtendedComponent {};

class Foundation : public testing::Test {
protected:
    Ref<Transform> At(float x) {
        Transform& transform = engine::Object::Create("Point")->GetTransform();
        transform.SetPosition({x, 0.0f, 0.0f});
        return transform;
    }

    // The action holds a pointer to the fixture, so it must not run after the test has ended.
    engine::Action Counts() {
        return [this] { ++_count; };
    }

    // Data names components and configurations by class, so a class that a test spawns or loads
    // has to be added here first.
    test::World _world{[](engine::Registry& registry) {
        registry.Add<TideConfig, WindConfig, Almanac, Lighthouse, Buoy>();
    }};
    int _count = 0;
};

TEST_F(Foundation, AConfigurationIsKeptUntilItIsDestroyed) {
    _world.Write("Configs/TideConfig", "{type: TideConfig, Height: 3}");
    TideConfig::Instance()->Height = 4;
    // The data still says 3, so a 4 shows that both calls give the one kept object and do not load
    // again.
    EXPECT_EQ(TideConfig::GetConfig()->Height, 4);

    // Destroying the instance also drops the changed height, and the next call reads the stored 3.
    engine::DestroyNow(TideConfig::Instance());
    EXPECT_EQ(TideConfig::Instance()->Height, 3);
}

TEST_F(Foundation, AMissingOrForeignConfigurationFails) {
    // One message covers both cases: no data at all, and data of another class under the expected
    // name.
    const auto fails = testing::ThrowsMessage<engine::DataError>("Name Sea.TideConfig is taken!");
    EXPECT_THAT(&TideConfig::Instance, fails);
    _world.Write("Configs/TideConfig", "type: WindConfig");
    EXPECT_THAT(&TideConfig::Instance, fails);
}

TEST_F(Foundation, EveryConfigurationOfTheGameIsListed) {
    std::vector<std::string> stored;
    const auto folder = engine::Application::DefaultAssetFolder() / "Configs";
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty iteration instead of an exception, and
    // then the listing must be empty as well.
    for (const auto& file : std::filesystem::directory_iterator(folder, noFolder)) {
        const std::string name = file.path().stem().string();
        // Files whose name finds no registered class are left out of the expected list.
        if (engine::Registry::Find(name) != nullptr) {
            stored.push_back(name);
        }
    }
    std::vector<std::string> listed;
    for (const auto& config : ObjectConfigLocator::GetAllConfigs()) {
        listed.push_back(config->Name());
    }
    // Directory order is unspecified, so just the contents are compared.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(stored));
}

// A class of the game's name in another namespace, which makes the bare name ambiguous.
struct ShopConfig : ObjectConfig<ShopConfig> {
    static void Describe(engine::Type<ShopConfig>& type) { type.Namespace("Elsewhere"); }
};

TEST(Configurations, AListedNameThatFindsNoOneClassStopsTheListing) {
    // Skipping it would move every later configuration to another place in the list.
    const test::World world([](engine::Registry& registry) { registry.Add<ShopConfig>(); });
    EXPECT_THAT([] { ObjectConfigLocator::GetAllConfigs(); },
                testing::ThrowsMessage<engine::DataError>("ShopConfig is not registered"));
}

TEST_F(Foundation, AnAssetSingletonLoadsByItsBareName) {
    _world.Write("Almanac", "type: Almanac");
    // The data exists by now, so this shows that asking whether there is an instance does not load
    // one.
    EXPECT_FALSE(Almanac::InstanceExists());
    Almanac::Instance()->Unregister();
    EXPECT_FALSE(Almanac::InstanceExists());
    // The list takes in both kinds of singleton, asset and scene. It is tested as a superset
    // because other registered classes may be in it.
    EXPECT_THAT(SingletonAttribute::GetListOfSingletonClassNames(),
                testing::AllOf(testing::IsSupersetOf({"Almanac", "Lighthouse"}),
                               testing::Not(testing::Contains("Buoy"))));
}

TEST_F(Foundation, TheNewestSingletonIsTheInstance) {
    EXPECT_FALSE(Lighthouse::Instance());
    const auto first = _world.Spawn<Lighthouse>("components: [Lighthouse]");
    const auto second = _world.Spawn<Lighthouse>("components: [Lighthouse]");
    const auto third = _world.Spawn<Lighthouse>("components: [Lighthouse, Buoy]");
    // The objects are taken now, because their components are destroyed before the objects are
    // checked.
    const Ref<engine::Object> bare = second->GetObject();
    const Ref<engine::Object> shared = third->GetObject();

    // Removing one that is not the newest must leave the instance alone.
    engine::DestroyNow(second);
    EXPECT_EQ(Lighthouse::Instance(), third);
    engine::DestroyNow(third);
    // Must be asked before Instance, which finds the remaining first one again. Until then,
    // nothing takes the place of the destroyed instance.
    EXPECT_FALSE(Lighthouse::InstanceExists());
    EXPECT_EQ(Lighthouse::Instance(), first);

    // After a frame, the object that held nothing but the singleton is gone, while the one that
    // also carries a Buoy stays.
    _world.RunFrames();
    EXPECT_FALSE(bare);
    EXPECT_TRUE(shared);
}

TEST_F(Foundation, WhatIsKeptAliveOutlivesItsScene) {
    _world.Write("Scenes/Empty", "objects: []");
    _world.Write("Scenes/Extra", "objects: [{name: Extra}]");
    // The kept singleton is expected under this object, found by its name, so it has to exist
    // before the singleton is spawned.
    const auto container = _world.Spawn("name: Singletons");
    const auto kept = _world.Spawn<Lighthouse>("components: [{Lighthouse: {_keepAlive: true}}]");
    const auto marked = _world.Spawn("components: [PersistentObject]");
    const auto ordinary = _world.Spawn("name: Ordinary");
    SceneUtils::PermanentlyLoadScene("Extra");
    // Gives the extra scene frames to finish loading before the main scene is replaced.
    _world.RunFrames(10);

    engine::Scenes::Load("Empty");
    _world.RunFrames();
    EXPECT_EQ(Lighthouse::Instance(), kept);
    EXPECT_EQ(kept->GetTransform().Parent().Get(), &container->GetTransform());
    EXPECT_TRUE(marked);
    EXPECT_TRUE(engine::Scenes::Find("Extra"));
    EXPECT_FALSE(ordinary);
}

TEST_F(Foundation, GlobalRoutinesCountFramesAndGameTime) {
    RoutineUtility::RunAfterFrameDelay(Counts(), 0);
    RoutineUtility::RunAfterOneFrame(Counts());
    RoutineUtility::RunAfterSecondsDelay(Counts(), 0.5f);
    RoutineUtility::StopRunning(RoutineUtility::RunAfterSecondsDelay(Counts(), 0.5f));
    RoutineUtility::StopRunning({});
    // The delay of zero frames has already run inside the call, before any frame.
    EXPECT_EQ(_count, 1);
    _world.RunFrames();
    EXPECT_EQ(_count, 2);

    // At scale zero a second of running adds no game time, so the half-second delay stays pending.
    // At scale one it ends, and the stopped one adds nothing.
    engine::Time::SetScale(0.0f);
    _world.Run(1.0);
    EXPECT_EQ(_count, 2);
    engine::Time::SetScale(1.0f);
    _world.Run(1.0);
    EXPECT_EQ(_count, 3);

    // A null action is accepted here and shows up as one logged error once its frame comes.
    RoutineUtility::RunAfterOneFrame(nullptr);
    _world.RunFrames();
    EXPECT_EQ(_world.TakeLog(engine::LogLevel::Error).size(), 1u);
}

TEST_F(Foundation, PutOffActionsEndWithTheirObject) {
    const auto buoy = _world.Spawn<Buoy>("components: [Buoy]");
    // The condition already holds, so the action runs within the call.
    buoy->InvokeAtCondition([] { return true; }, Counts());
    EXPECT_EQ(_count, 1);
    buoy->InvokeAtTime(0.5f, Counts());
    buoy->InvokeAtTime(0.5f, nullptr);
    // Chained through the counter: the action at 0.5 seconds raises it to 2, which meets this
    // condition and makes it 3. The null action in between changes nothing.
    buoy->InvokeAtCondition([this] { return _count == 2; }, Counts());
    buoy->InvokeAtTime(2.0f, Counts());
    _world.Run(1.0);
    EXPECT_EQ(_count, 3);

    // One second has passed and the last action is due at two. Three seconds are reached in total,
    // so the count would be 4 if deactivation did not end it.
    buoy->GetObject().SetActive(false);
    _world.Run(2.0);
    EXPECT_EQ(_count, 3);
}

engine::Routine Wait(float seconds) {
    // With zero seconds the routine ends without suspending, which lets a test see a run that
    // finishes inside Start.
    if (seconds > 0.0f) {
        co_await engine::Seconds(seconds);
    }
}

TEST_F(Foundation, ARoutineObjectFinishesOnlyARunThatReachesItsEnd) {
    const auto buoy = _world.Spawn<Buoy>("components: [Buoy]");
    RoutineObject<float> routine(buoy, &Wait);
    routine.Finished.Add(Counts());

    routine.Start(1.0f);
    _world.Run(0.6);
    // Starting again drops the first run. That run would have ended at 1.0, so the zero at 1.2
    // seconds shows it was abandoned without raising Finished; the second ends at 1.6.
    routine.Start(1.0f);
    _world.Run(0.6);
    EXPECT_EQ(_count, 0);
    _world.Run(0.6);
    EXPECT_EQ(_count, 1);

    routine.Start(0.0f);
    EXPECT_EQ(_count, 2);
    EXPECT_FALSE(routine.IsProcessing());

    routine.Start(1.0f);
    buoy->GetObject().SetActive(false);
    _world.Run(2.0);
    EXPECT_EQ(_count, 2);
    // The run was cut off with its object and did not reach its end, so it still counts as
    // processing.
    EXPECT_TRUE(routine.IsProcessing());
}

engine::Routine Beat(engine::Action onBeat) {
    // The counter lives outside the loop and is shared by successive waits, which lets a late
    // wake-up shorten the next wait.
    PreciseSecondsCounterScaled counter;
    while (true) {
        PreciseSecondsWait beat(counter, 0.25f);
        co_await beat;
        onBeat();
    }
}

TEST_F(Foundation, PreciseWaitsDoNotDriftWithLateFrames) {
    _world.SetFrameRate(10);
    RoutineUtility::Run(Beat(Counts()));
    _world.RunFrames(100);
    // Frames last 0.1 seconds, so a beat of 0.25 is often noticed late. Ten seconds hold 40 beats;
    // waits that began afresh at the frame would take 0.3 seconds each and give 33.
    EXPECT_EQ(_count, 40);
}

TEST_F(Foundation, PlainTimersFollowWhatTheyAreFed) {
    Timer countdown(1.0f);
    CallbackTimer interval(1.0f, Counts());
    // Fed before Start, so these five seconds must not count.
    interval.Update(5.0f);
    interval.Start();
    for (int step = 0; step < 3; ++step) {
        countdown.Update(0.75f);
        interval.Update(0.75f);
    }
    // 1 falls to 0.25 and then to -0.5. The third update changes nothing, since the time has run
    // out.
    EXPECT_EQ(countdown.currentTime, -0.5f);
    // The second update reaches 1.5 and fires, and the time restarts at zero. If the extra 0.5
    // were carried over, the third would reach 1.25 and fire again.
    EXPECT_EQ(interval.elapsedTime, 0.75f);
    EXPECT_EQ(std::exchange(_count, 0), 1);

    FixedStepTimer steps(Counts(), 4.0f);
    steps.Update(1.0f);
    steps.Update(0.1f);
    steps.Update(0.1f);
    // A step lasts 0.25 seconds and the 1.2 seconds hold four whole ones, yet five calls are
    // expected.
    EXPECT_EQ(_count, 5);
    EXPECT_THROW(steps.SetUpdatesPerSecond(-1.0f), std::invalid_argument);
    EXPECT_THROW(FixedStepTimer(0.0f, Counts()), std::invalid_argument);
    EXPECT_THROW(FixedStepTimer(1.0f, nullptr), std::invalid_argument);
}

TEST_F(Foundation, FindClosedTakesTheEarliestNearestThatIsAccepted) {
    const std::vector points{At(5.0f), At(-2.0f), At(2.0f), At(3.0f)};
    const engine::Vec3 origin;
    // The points at -2 and 2 are equally near, and the earlier one wins.
    EXPECT_EQ(TransformExtensions::FindClosed(points, origin), points[1]);
    EXPECT_EQ(TransformExtensions::FindClosed(std::list(points.begin(), points.end()), origin),
              points[1]);
    // The limit is inclusive: a distance of exactly 2 is accepted, and 1.99 finds nothing.
    EXPECT_EQ(TransformExtensions::FindClosed(points, origin, 2.0f), points[1]);
    EXPECT_FALSE(TransformExtensions::FindClosed(points, origin, 1.99f));

    const auto ignored = std::make_shared<IterationFilter<Transform>::Set>();
    IterationFilter<Transform> filter;
    filter.Ignore(ignored).Where([](Transform& point) { return point.Position().x > 0.0f; });
    // Added after the filter was given the set, so the filter must look at the shared set and not
    // at a copy. With -2 rejected by the condition and 2 ignored, 5 and 3 remain.
    ignored->insert(points[2]);
    const auto allocations = test::AllocationCount();
    const Ref<Transform> nearest = TransformExtensions::FindClosed(points, origin, filter);
    // The count is read directly before and after the search, which must not allocate.
    EXPECT_EQ(test::AllocationCount(), allocations);
    EXPECT_EQ(nearest, points[3]);
    // First takes the earliest accepted point, 5, although 3 is nearer.
    EXPECT_EQ(TransformExtensions::FindClosed(points, origin, filter.First()), points[0]);
    EXPECT_EQ(TransformExtensions::FindClosed(points, origin, filter, 4.0f), points[3]);

    engine::DestroyNow(points[0]->GetObject());
    // A destroyed entry makes the distance search throw, while the search for an active one below
    // passes over it.
    EXPECT_THROW(TransformExtensions::FindClosed(points, origin), engine::NullReferenceError);
    points[1]->GetObject().SetActive(false);
    EXPECT_EQ(ComponentExtensions::GetSingleActive(points), points[2]);
}

TEST_F(Foundation, CollectionsWrapAndShuffle) {
    std::vector<int> numbers = CollectionExtensions::GenerateIndexList(3);
    // The list has three entries. The index 9 lies outside it, so next starts at the front and
    // previous at the back; a plain remainder would give 1 for next.
    const struct { int current, next, previous; } cases[] = {{0, 1, 2}, {2, 0, 1}, {9, 0, 2}};
    for (const auto& [current, next, previous] : cases) {
        EXPECT_EQ(CollectionExtensions::Next(numbers, current), next);
        EXPECT_EQ(CollectionExtensions::Previous(numbers, current), previous);
    }
    EXPECT_THROW(CollectionExtensions::Previous(std::vector<int>(), 0), std::out_of_range);

    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        // Each round starts from the same order, so a single shuffle has to be able to reach all
        // six orders. With fair shuffles, the chance that 100 rounds miss one is below one in ten
        // million.
        numbers = {0, 1, 2};
        CollectionExtensions::Shuffle(numbers);
        orders.insert(numbers);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Foundation, StoredAndCachedComponentsAreFoundByTheirObject) {
    const auto object = _world.Spawn("{name: A, components: [Buoy, Buoy], children: [{name: B}]}");
    const auto buoys = object->GetComponents<Buoy>();
    ComponentStorage::Add(*buoys[0]);
    ComponentStorage::Add(*buoys[1]);
    // The first component added for an object and class keeps its place when a second is added.
    EXPECT_EQ(ComponentStorage::GetElement<Buoy>(*object), buoys[0]);
    // Components are stored under their exact class, so asking for the base class finds nothing.
    EXPECT_FALSE(ComponentStorage::GetElement<ExtendedComponent>(*object));
    ComponentStorage::Remove<Buoy>(object->GetTransform());
    EXPECT_FALSE(ComponentStorage::GetElement<Buoy>(object->InstanceId()));

    CachedComponent<Buoy> cached(object);
    engine::DestroyNow(cached.Value());
    EXPECT_FALSE(cached.Value());
    // Value gives just what was cached, even when that is destroyed, while SafeValue searches the
    // object again and finds the second component.
    EXPECT_EQ(cached.SafeValue(), buoys[1]);

    EXPECT_EQ(SceneObjectExtension::GetParentNameHierarchy(*engine::Scenes::Find("B")), "A->B->");
}

TEST_F(Foundation, AnObjectIsInAMaskThatHoldsItsLayerUpToTheLast) {
    const auto object = engine::Object::Create("Layered");
    for (const int layer : {0, 5, 31}) {
        object->SetLayer(layer);
        // The shift is unsigned so that layer 31 reaches the top bit. Layer 5 gives the mask 32,
        // and the inverted mask holds every layer but the object's own.
        EXPECT_TRUE(SceneObjectExtension::IsInLayerMask(*object, {1u << layer})) << layer;
        EXPECT_FALSE(SceneObjectExtension::IsInLayerMask(*object, {~(1u << layer)})) << layer;
    }
}

}  // namespace
}  // namespace foundation
