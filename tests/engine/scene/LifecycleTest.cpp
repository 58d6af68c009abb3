/*
 * Checks when components get their callbacks and how objects, refs, routines, delayed calls and
 * scenes end. A Witness writes each callback into a global journal and then runs whatever the
 * scene's data has wired to it, so a test can act from inside a callback. Tests usually spawn
 * through Quiet, which gets the opening callbacks out of the way, then do something, run frames
 * and compare the journal. Taking the journal empties it, so each check sees only what came since
 * the last.
 */
#include <gmock/gmock.h>

#include "engine/core/Global.h"
#include "engine/data/Assets.h"
#include "engine/data/Callbacks.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Global<std::vector<std::string>> journal;

// Hands over the entries and leaves an empty list behind.
std::vector<std::string> TakeJournal() {
    return std::exchange(*journal, {});
}

/// Writes each callback into the journal, and runs what data wired to it.
class Witness : public Component {
public:
    // Data and CallAfter reach the methods by these names. The operation "DestroyNow" is the
    // method DestroyObjectNow.
    static void Describe(Type<Witness>& type) {
        type.Field("on", &Witness::_on);
        type.Operation("Ring", &Witness::Ring);
        type.Operation("Chime", &Witness::Chime);
        type.Operation("Throw", &Witness::Throw);
        type.Operation("DestroyNow", &Witness::DestroyObjectNow);
    }

    // The entry is written before the wired calls run, so the journal shows a callback ahead of
    // what it causes. The calls may destroy this very component, so nothing of it may be touched
    // after Invoke. Looking up a name with nothing wired adds an empty entry, which does nothing.
    void Note(const std::string& what) {
        journal->push_back(Name() + " " + what);
        _on[what].Invoke();
    }
    void Ring() { Note("ring"); }
    void Chime() { Note("chime"); }
    void Throw() { throw std::runtime_error("broken"); }
    void DestroyObjectNow() { DestroyNow(GetObject()); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::map<std::string, Callbacks<>> _on;
};

// Kept apart from Witness so that other tests do not find an entry for every frame in their
// journals.
class Ticker : public Witness {
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

class LifecycleTest : public testing::Test {
protected:
    // Runs one frame so that create, enable and start are over, then drops their entries. The
    // result is a plain reference, so a test that outlives the component has to keep a Ref made
    // from it.
    Witness& Quiet(std::string_view yaml = "{name: A, components: [Witness]}") {
        const Ref<Witness> witness = world.Spawn<Witness>(yaml);
        world.RunFrames();
        TakeJournal();
        return *witness;
    }

    test::World world{[](Registry& registry) { registry.Add<Witness, Ticker>(); }};
};

TEST_F(LifecycleTest, ATreeWakesInDocumentOrderAndInactivePartsWait) {
    const auto root = world.Spawn(R"(
name: A
components: [Witness]
children:
  - {name: Off, active: false, components: [Witness]}
  - {name: Disabled, components: [{Witness: {enabled: false}}]}
  - {name: B, components: [Witness]}
)");
    // Each object is created and enabled before the next one is begun. The disabled component is
    // created but not enabled, and the inactive object gets no callback, so it has none at the end
    // either.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A create", "A enable", "Disabled create", "B create", "B enable"));
    // A second frame shows that start comes only once.
    world.RunFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("A start", "B start"));

    Destroy(root);
    // Destroy waits for the frame to run, so the ref is still good here. The whole tree is then
    // disabled before the first part of it is destroyed.
    EXPECT_TRUE(root);
    world.RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "B disable", "A destroy",
                                           "Disabled destroy", "B destroy"));
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifecycleTest, AFrameRunsItsStagesInOrder) {
    // At 40 frames a second a frame lasts 0.025 seconds, longer than a physics step of 0.02, so
    // this single frame contains one step.
    world.SetFrameRate(40);
    const auto ticker = world.Spawn<Ticker>("{name: A, components: [Ticker]}");
    ticker->CallAfter(0.0f, "Ring");
    // The owner is passed as a parameter, which the coroutine keeps a copy of. A capture would
    // live in the lambda, which is gone at the end of this statement while the routine goes on.
    ticker->StartRoutine([](Ref<Ticker> owner) -> Routine {
        co_await NextPhysicsStep();
        owner->Note("after step");
        co_await EndOfFrame();
        owner->Note("end of frame");
    }(ticker));
    ticker->StartRoutine([](Ref<Ticker> owner) -> Routine {
        co_await NextFrame();
        owner->Note("routine");
    }(ticker));
    TakeJournal();

    world.RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A start", "A step", "A after step", "A frame",
                                           "A routine", "A ring", "A late", "A end of frame"));
}

TEST_F(LifecycleTest, ADeadRefTestsFalseAndThrowsEvenAfterItsSlotIsReused) {
    const Ref<Witness> witness = Quiet();
    int calls = 0;
    Event<> event;
    // The first listener does not use the witness at all, yet it is tied to its life and must fall
    // silent with it.
    event.Add({witness.Get(), [&calls] { ++calls; }});
    event.Add({witness.Get(), &Witness::Ring});

    DestroyNow(witness->GetObject());
    // A new witness may now take the place of the dead one. The old ref and the listeners must not
    // mistake it for theirs.
    Quiet();
    event.Invoke();

    EXPECT_FALSE(witness);
    EXPECT_THAT([&] { witness->Ring(); },
                testing::ThrowsMessage<NullReferenceError>(HasSubstr("Witness")));
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, ATreeMayBeDestroyedFromAnyCallbackOfItsOwn) {
    for (const char* callback :
         {"create", "enable", "start", "step", "frame", "disable", "destroy"}) {
        SCOPED_TRACE(callback);
        // The two dots lead to the parent, so B destroys A, and with it itself and C, from within
        // its own callback. In the early cases C has yet to get its turn.
        const auto root = world.Spawn(fmt::format(R"(
name: A
components: [Witness]
children:
  - name: B
    components: [{{Ticker: {{on: {{{}: [{{on: .., call: Witness.DestroyNow}}]}}}}}}]
  - {{name: C, components: [Ticker]}}
)",
                                                  callback));
        world.RunFrames(3);
        // Nothing disables or destroys B by itself, so those two cases are set off here. In the
        // others the tree is gone by now.
        DestroyNow(Scenes::Find("B"));
        world.RunFrames();

        EXPECT_FALSE(root);
        EXPECT_EQ(Scenes::ObjectCount(), 0);
        const auto notes = TakeJournal();
        for (const std::string name : {"A", "B", "C"}) {
            // How far each object got depends on the case, so only the balance is checked: what
            // was created is destroyed and what was enabled is disabled, once each. None of both
            // is fine too.
            EXPECT_EQ(std::ranges::count(notes, name + " create"),
                      std::ranges::count(notes, name + " destroy"));
            EXPECT_EQ(std::ranges::count(notes, name + " enable"),
                      std::ranges::count(notes, name + " disable"));
        }
    }
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
    world.Spawn(R"(
name: A
children:
  - {name: B, components: [{Witness: {on: {start: [{call: Witness.Throw}]}}}]}
  - {name: C, components: [Witness]}
)");
    world.RunFrames();
    EXPECT_THAT(world.TakeLog(LogLevel::Error), ElementsAre("A/B:Witness: broken"));
    // C comes after B, so its start shows that the error did not cut the frame short.
    EXPECT_EQ(TakeJournal().back(), "C start");
}

Routine RingEverySecond(Ref<Witness> witness) {
    for (;;) {
        witness->Ring();
        co_await Seconds(1.0f);
    }
}

TEST_F(LifecycleTest, ARoutineSurvivesDisablingButNotDeactivation) {
    Witness& witness = Quiet();
    // A routine runs up to its first wait as soon as it is started, hence a ring with no frame in
    // between.
    const RoutineHandle handle = witness.StartRoutine(RingEverySecond(witness));
    EXPECT_THAT(TakeJournal(), ElementsAre("A ring"));

    witness.SetEnabled(false);
    // At 60 frames a second, 59 are just short of the wait of one second, and the next one
    // completes it. Disabling the component does not hold the routine up.
    world.RunFrames(59);
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable"));
    world.RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A ring"));

    witness.GetObject().SetActive(false);
    // On an inactive object the routine is refused before its first ring. The component itself is
    // still disabled, so switching the object off and on leaves no entry of its own.
    EXPECT_FALSE(witness.StartRoutine(RingEverySecond(witness)));
    witness.GetObject().SetActive(true);
    world.Run(2.0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, ARoutineMayDestroyItsOwnerWhileNested) {
    static constexpr auto inner = [](Ref<Witness> owner) -> Routine {
        Until late([] { return Time::Now() > 0.5; });
        // The condition has a name because only a named one can be awaited, as asserted below.
        co_await late;
        owner->DestroyObjectNow();
        // The owner is dead here, so the journal is written directly. A routine cannot be stopped
        // in the middle, so it goes on to its next wait and ends there, together with the one
        // waiting for it.
        journal->emplace_back("runs to its next wait");
        co_await NextFrame();
        journal->emplace_back("but no further");
    };
    Witness& witness = Quiet();
    witness.StartRoutine([](Ref<Witness> owner) -> Routine {
        Routine nested = inner(owner);
        co_await nested;
        journal->emplace_back("nor does the outer one");
    }(witness));

    world.Run(1.0);
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A destroy", "runs to its next wait"));
    EXPECT_EQ(RunningRoutineCount(), 0);
}

template <class Wait>
concept Awaitable = requires(Routine::promise_type promise) {
    // declval gives a temporary for a plain type and a named value for a reference, so the concept
    // can tell the two forms apart.
    promise.await_transform(std::declval<Wait>());
};
static_assert(Awaitable<Until&> && !Awaitable<Until> && !Awaitable<Routine>,
              "the forms that g++ 12 miscompiles must not compile");

TEST_F(LifecycleTest, FrozenGameTimeStopsStepsAndWaitsButNotRealTime) {
    const Ref<Witness> ticker = Quiet("{name: A, components: [Ticker]}");
    Time::SetScale(0.0f);
    // With neither time passing nor a length to the steps, a frame still has to come to its end,
    // and without a step.
    Time::SetFixedStep(0.0f);
    ticker->CallAfter(0.1f, "Ring");
    ticker->StartRoutine([](Ref<Witness> owner) -> Routine {
        co_await RealSeconds(0.1f);
        owner->Chime();
    }(ticker));

    world.Run(1.0);
    // Frames go on while time is frozen and fill the journal, so single entries are looked for and
    // not the whole list.
    EXPECT_THAT(TakeJournal(), testing::AllOf(testing::Contains("A chime"),
                                              testing::Not(testing::Contains("A ring")),
                                              testing::Not(testing::Contains("A step"))));
}

TEST_F(LifecycleTest, DelayedCallsKeepTheirOrderOutliveDeactivationAndEndWithTheComponent) {
    Witness& witness = Quiet();
    // Calls due at the same moment run in the order they were made. The third destroys the
    // component, so the ring after it is dropped.
    witness.CallAfter(1.0f, "Ring");
    witness.CallAfter(1.0f, "Chime");
    witness.CallAfter(1.0f, "DestroyNow");
    witness.CallAfter(1.0f, "Ring");
    witness.CallAfter(0.5f, "Throw");
    witness.CancelCalls("Throw");
    // An unknown name is refused when the call is made, not a second later when it is due.
    EXPECT_THROW(witness.CallAfter(1.0f, "Unheard"), std::logic_error);
    witness.GetObject().SetActive(false);

    world.Run(2.0);
    // There is one disable, from switching the object off. The destruction finds it disabled
    // already and adds none.
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A ring", "A chime", "A destroy"));
}

TEST_F(LifecycleTest, ASceneLoadsWithRisingProgressAndOnlyPersistentObjectsSurviveIt) {
    const Ref<Object> kept = Quiet("{name: Kept, components: [Witness]}").GetObject();
    kept->MakePersistent();
    Quiet("{name: Old, components: [Witness]}");
    // The scene refers to this asset from a callback that is not run, and so needs it for loading.
    world.Write("Part", "{}");
    world.Write("Scenes/Next", R"(
objects:
  - name: New
    components: [{Witness: {on: {start: [{on: /Other, call: Witness.Ring}], unused: [{on: $Part, call: Object.Destroy}]}}}]
  - {name: Other, components: [{Witness: {enabled: false}}]}
)");

    std::vector<std::string> announced;
    Scenes::Loaded().Add([&](const std::string& name) { announced.push_back(name); });
    const auto load = Scenes::LoadInBackground("Next");
    world.RunFrames();
    EXPECT_EQ(load->progress, 0.5f);
    ASSERT_TRUE(world.RunUntil([&] { return load->isDone; }, 1.0));
    // The old scene is gone before the first object of the new one is created, and Kept has no
    // entry at all. Other is disabled but can still be called.
    EXPECT_THAT(TakeJournal(), ElementsAre("Old disable", "Old destroy", "New create", "New enable",
                                           "Other create", "New start", "Other ring"));
    EXPECT_TRUE(kept);

    world.Write("Scenes/Broken", "objects: [{components: [Nothing]}]");
    EXPECT_THROW(Scenes::Load("Broken"), DataError);
    // The failed load leaves the current scene in place and is not announced. Adding Next to
    // itself therefore gives twice its two roots.
    Scenes::Load("Next", LoadMode::Additive);
    EXPECT_EQ(Scenes::RootsOf("Next").size(), 4u);
    EXPECT_THAT(announced, ElementsAre("Next", "Next"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
    const auto parent =
        world.Spawn("{active: false, position: [1, 2, 3], rotation: [20, 90, 5], scale: 2}");
    Transform& child =
        Quiet("{name: A, position: [4, 0, 1], rotation: [10, 250, 30], components: [Witness]}")
            .GetTransform();

    child.SetParent(parent->GetTransform());
    EXPECT_LT(glm::distance(child.Position(), Vec3(4, 0, 1)), 1e-4f);
    EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(10, 250, 30)), 1e-3f);
    // The parent is twice as large, so the child's local scale has to be halved for its size in
    // the world to stay.
    EXPECT_EQ(child.Scale(), kOne);
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable"));
    // A parent put under its own child would close a circle.
    EXPECT_THROW(parent->GetTransform().SetParent(child), std::logic_error);

    // With the parent shrunk to nothing, every local position lands on the parent's own. The
    // requested place cannot be reached, and the result has to be that point and not a division by
    // zero.
    parent->GetTransform().SetLocalScale(kZero);
    child.SetPosition({5, 5, 5});
    EXPECT_EQ(child.Position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, ASteadyFrameAllocatesNothing) {
    Quiet().StartRoutine([]() -> Routine {
        for (;;) {
            co_await NextFrame();
        }
    }());
    // The first frames may still allocate, as storage grows to its working size.
    world.RunFrames(5);
    const auto before = test::AllocationCount();
    world.RunFrames(60);
    EXPECT_EQ(test::AllocationCount(), before);
}

TEST_F(LifecycleTest, ARestartLeavesNothingOfTheLastRun) {
    const Ref<Witness> witness = Quiet();
    witness->Ring();
    Time::SetScale(0.5f);
    world.Restart();
    EXPECT_FALSE(witness);
    // The ring was written just before, so an empty journal shows that globals start afresh and
    // that no callback of the old run reaches the new one.
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
