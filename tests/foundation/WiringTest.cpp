/*
 * Drives state machine, action and text field components through a simulated world, with scenes
 * built from YAML text. The fixture spawns the objects, the test fires actions or changes states,
 * and CallRecorder gathers what they say into one string. Take hands that string over and starts a
 * new one, so an expectation covers what was said since the previous Take. Delays, cooldowns and
 * transitions move on when the test runs frames or seconds of the world, so the order of firing,
 * running and taking matters.
 */
#include <gmock/gmock.h>

#include "engine/input/InputQueue.h"
#include "engine/time/Time.h"
#include "foundation/actions/BranchingActions.h"
#include "foundation/actions/TimedActions.h"
#include "foundation/states/StateMachineComponent.h"
#include "foundation/text/TextInputFieldExtensions.h"
#include "support/CallRecorder.h"
#include "support/World.h"

namespace foundation {
namespace {

using engine::Ref;
using test::CallRecorder;

// Never lets a transition through, so a test can put a blocked transition ahead of an open one.
// The world below registers it, which lets YAML refer to it by name.
struct NeverCondition : engine::Record, IStateTransitionCondition {
    bool IsMet() override { return false; }
};

class Wiring : public testing::Test {
protected:
    /// A machine over the states A, B and C, which say their letter on entry, and in small on exit.
    Ref<StateMachineComponent> Machine(std::string_view fields,
                                       std::string_view transitionsOfB = "") {
        // Doubled braces are fmt's escape for a literal one, so the innermost {{{}}} becomes the
        // fields in one pair of braces. The text ends in an open "children:" list, to which the
        // loop appends the states.
        std::string yaml = fmt::format(
            "name: M\ncomponents: [{{StateMachineComponent: {{{}}}}}, StateMachineInitialization]\n"
            "children:\n",
            fields);
        for (const char state : {'A', 'B', 'C'}) {
            // Inner has a StateBehavior too but sits one level below the state, so it is a state
            // that is no direct child of the machine. The refused changes rely on that.
            yaml += fmt::format(R"(
  - name: {0}
    children: [{{name: Inner, components: [StateBehavior]}}]
    components:
      - CallRecorder
      - StateBehavior:
          _onEnter: [{{call: CallRecorder.Say, with: {0}}}]
          _onExit: [{{call: CallRecorder.Say, with: {1}}}]
          _transitions: [{2}])",
                                state, static_cast<char>(std::tolower(state)),
                                state == 'B' ? transitionsOfB : "");
        }
        const auto machine = _world.Spawn<StateMachineComponent>(yaml);
        // The startup has run by the time the machine is returned, so the entry into a starting
        // state is already recorded.
        _world.RunFrames();
        return machine;
    }

    /// The first action among the components, on an object with the recording actions a and b.
    Ref<ActionBase> Spawn(std::string_view components) {
        // The children a and b record their own letter when fired. A result such as "aba"
        // therefore gives both the choice and the order of the actions.
        return _world.Spawn<ActionBase>(
            fmt::format("components: [{}]\nchildren: [{{name: a, components: [CallRecorder]}}, "
                        "{{name: b, components: [CallRecorder]}}]",
                        components));
    }

    // Fires back to back without running a frame, so whatever an action puts off is missing from
    // the result. Anything recorded earlier and not yet taken is included.
    static std::string Fire(Ref<ActionBase> action, int times = 1) {
        while (times-- > 0) {
            action->Fire();
        }
        return CallRecorder::Take();
    }

    test::World _world{
        [](engine::Registry& registry) { registry.Add<CallRecorder, NeverCondition>(); }};
};

TEST_F(Wiring, AMachineStepsThroughItsChildren) {
    const auto machine = Machine("_startingState: A");
    // The startup enters A, leaves it and enters it again.
    EXPECT_EQ(CallRecorder::Take(), "AaA");
    EXPECT_TRUE(machine->AtFirst());
    // B exists as a child but is not found while it is not the current state. C is found below
    // once the machine has entered it.
    EXPECT_FALSE(engine::Scenes::Find("M/B"));

    EXPECT_EQ(machine->Previous(false)->Name(), "A");
    machine->Next(false);
    EXPECT_FALSE(machine->AtFirst() || machine->AtLast());
    machine->Next(false);
    EXPECT_EQ(machine->Next(false)->Name(), "C");
    EXPECT_TRUE(engine::Scenes::Find("M/C"));
    // Previous at the first state and the third Next at the last one stay put and say nothing. The
    // two real steps give "aB" and "bC".
    EXPECT_EQ(CallRecorder::Take(), "aBbC");

    // With true, stepping past the last state leaves the machine in no state, so it is not at the
    // last one either. From there Previous leads to A, and C's exit letter is recorded twice
    // before A's entry.
    EXPECT_FALSE(machine->Next(true));
    EXPECT_FALSE(machine->AtLast());
    EXPECT_EQ(machine->Previous(false)->Name(), "A");
    EXPECT_EQ(CallRecorder::Take(), "ccA");
}

TEST_F(Wiring, ARefusedChangeChangesNothing) {
    const auto machine = Machine("_verbose: true");
    machine->ChangeState("B");
    // Set after the move to B, so that any info message from that move stays out of the list
    // below, which has to match entry for entry.
    engine::Log::SetLevel(engine::LogLevel::Info);

    // The states have the indices 0 to 2. B at 1 is already current, 3 is one past the end, D does
    // not exist, and Inner is a grandchild. Each refusal logs one message, in this order.
    EXPECT_FALSE(machine->ChangeState(1));
    EXPECT_FALSE(machine->ChangeState(3));
    EXPECT_FALSE(machine->ChangeState("D"));
    EXPECT_FALSE(machine->ChangeState("A/Inner"));
    EXPECT_FALSE(machine->ChangeState(-1));

    EXPECT_EQ(CallRecorder::Take(), "B");
    using testing::StartsWith;
    EXPECT_THAT(_world.TakeLog(engine::LogLevel::Info),
                testing::ElementsAre("State change ignored. State machine M already in B state.",
                                     StartsWith("Index is greater"),
                                     StartsWith("M does not contain a state by the name of D"),
                                     StartsWith("State Inner is not a child of M"), testing::_));
}

TEST_F(Wiring, TheFirstTransitionThatHoldsDecides) {
    // A transition whose condition fails is passed over, so the first case reaches C. One without
    // conditions holds even when its target is null: it ends the search, and the machine stays in
    // B. A transition to B itself leaves and enters it again in each of the two frames, which
    // gives "B", "bB", "bB".
    const struct {
        const char* transitions;
        const char* said;
    } cases[] = {
        {"{NextState: ../A, _conditions: [NeverCondition]}, {NextState: ../C}", "BbC"},
        {"{NextState: null}, {NextState: ../C}", "B"},
        {"{NextState: .}", "BbBbB"},
    };
    for (const auto& [transitions, said] : cases) {
        const auto machine = Machine("", transitions);
        machine->ChangeState(1);
        _world.RunFrames(2);
        EXPECT_EQ(CallRecorder::Take(), said) << transitions;
        // The next case spawns another machine into the same world, so this one goes first and
        // cannot add to the next record.
        engine::DestroyNow(machine->GetObject());
    }
}

TEST_F(Wiring, BranchingActionsChooseWhatFires) {
    // The series skips its null entry, so each fire says "ba". In the third case the series fires
    // its own object again, and OnceAction must already count as used by then, or the run would
    // repeat. A single sample makes the random choice certain, and actions with nothing set up do
    // nothing.
    const struct {
        const char* components;
        const char* saidInThreeFires;
    } cases[] = {
        {"{ToggleAction: {_enabledAction: a, _disabledAction: b}}", "aba"},
        {"{SeriesAction: {_actions: [b, null, a]}}", "bababa"},
        {"{OnceAction: {_action: '.:SeriesAction'}}, {SeriesAction: {_actions: [., a]}}", "a"},
        {"{RandomSampleAction: {_actions: [b]}}", "bbb"},
        {"{ShiftSplitterAction: {_shiftAction: a, _standardAction: b}}", "bbb"},
        {"{SendCallbackEventAction: {_onFire: [{on: a, call: ActionBase.Fire}]}}", "aaa"},
        {"RandomSampleAction", ""},
        {"CallbackAction", ""},
    };
    for (const auto& [components, said] : cases) {
        EXPECT_EQ(Fire(Spawn(components), 3), said) << components;
    }

    // The frame lets the queued key press take effect before the action asks for it. The standard
    // action is left unset, so "a" can come from the shift branch alone.
    engine::InputQueue::KeyDown(engine::Key::RightShift);
    _world.RunFrames();
    EXPECT_EQ(Fire(Spawn("{ShiftSplitterAction: {_shiftAction: a}}")), "a");
}

TEST_F(Wiring, AChanceIsItsPercentage) {
    const auto action = Spawn("{RandomChanceAction: {_action: a}}").As<RandomChanceAction>();
    EXPECT_EQ(Fire(action, 2000).size(), 0u);
    action->PercentageChance = 1;
    // One percent of 2000 fires is 20 on average with a standard deviation of about 4.5, so a
    // margin of 15 leaves more than three deviations for chance. At 0, the default, and at 100 the
    // count has to be exact.
    EXPECT_NEAR(static_cast<double>(Fire(action, 2000).size()), 20.0, 15.0);
    action->PercentageChance = 100;
    EXPECT_EQ(Fire(action, 2000).size(), 2000u);
}

TEST_F(Wiring, ACooldownRefusesUntilItEndsOrIsCleared) {
    const auto action = Spawn("{CooldownAction: {Delay: 1, _action: a}}").As<CooldownAction>();
    EXPECT_EQ(Fire(action, 2), "a");
    _world.Run(0.9);
    // This refused fire must not start the second afresh. The next one comes 1.1 seconds after the
    // accepted fire but just 0.2 after this one, and it is let through.
    EXPECT_EQ(Fire(action), "");
    _world.Run(0.2);
    EXPECT_EQ(Fire(action), "a");
    action->ClearCooldown();
    EXPECT_EQ(Fire(action), "a");

    // The last fire started another cooldown of one second. Running for two takes the world past
    // its end with the object already gone.
    engine::Destroy(action->GetObject());
    _world.Run(2.0);
}

TEST_F(Wiring, ADelayedRunEndsWithItsAction) {
    const auto action = Spawn("{DelayedAction: {_action: a}}");
    // The run of 1.1 seconds is longer than the default delay, so whatever is still pending has
    // fired by the end. Two fires keep separate delays and give "aa".
    const auto saidLater = [&] {
        _world.Run(1.1);
        return CallRecorder::Take();
    };
    EXPECT_EQ(Fire(action, 2), "");
    EXPECT_EQ(saidLater(), "aa");

    action->Fire();
    action->SetEnabled(false);
    EXPECT_EQ(saidLater(), "");

    Fire(action, 2);
    // Destroys the component and leaves its object in place, which must drop both pending runs
    // just as disabling does.
    engine::Destroy(action);
    EXPECT_EQ(saidLater(), "");
}

TEST_F(Wiring, AHitPauseNeverFreezesTimeForGood) {
    const auto action = Spawn("HitPauseAction");
    action->Fire();
    // The pause is counted in frames, since scaled time stands still during it. Time is still
    // stopped after four frames and runs again after the fifth.
    _world.RunFrames(4);
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    _world.RunFrames();
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    action->Fire();
    action->SetEnabled(false);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    // Neither a disabled action nor a pause of zero frames may stop time, as no later frame would
    // start it again. The check below covers both.
    action->Fire();
    Spawn("{HitPauseAction: {_framesToPause: 0}}")->Fire();
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    action->SetEnabled(true);
    action->Fire();
    engine::DestroyNow(action->GetObject());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

TEST_F(Wiring, ObjectActionsSpawnMoveAndRemove) {
    _world.Write("Spark", "name: Spark");
    // The series fires its siblings in the listed order, so the object has its random position
    // before Spark is spawned there as its child. The bounds differ in z alone: x and y are exact,
    // and z lies between 3 and 4.
    const auto series = Spawn(R"(
        {SeriesAction: {_actions: ['.:RandomPositionAction', '.:SpawnObjectAction',
                                   '.:SetActiveAction', '.:DestroyObjectsAction']}},
        {RandomPositionAction: {_positionMin: [1, 2, 3], _positionMax: [1, 2, 4]}},
        {SpawnObjectAction: {_template: $Spark, _attachToSelf: true, IsTemporary: true,
                             TemporaryLifespan: 1}},
        {SetActiveAction: {_object: a}}, {DestroyObjectsAction: {_objects: [b]}})");
    series->Fire();
    _world.Run(0.5);

    const engine::Transform& root = series->GetTransform();
    const engine::Vec3 spawnedAt = root.Find("Spark")->Position();
    EXPECT_EQ(engine::Vec2(spawnedAt), engine::Vec2(1.0f, 2.0f));
    EXPECT_NEAR(spawnedAt.z, 3.5f, 0.5f);
    EXPECT_FALSE(root.Find("a")->GetObject().IsActive());
    EXPECT_FALSE(root.Find("b"));
    // Spark lives for one second. It was there at 0.5 and has to be gone at 1.1.
    _world.Run(0.6);
    EXPECT_FALSE(root.Find("Spark"));
}

TEST_F(Wiring, AQueuedAnimationWaitsForTheOneThatPlays) {
    const auto action = Spawn(R"(
        QueueAnimationAction: {_animation: ., _animationName: Second},
        CallRecorder,
        AnimationPlayer: {autoPlay: First, clips: {
            First: {length: 1},
            Second: {length: 1, events: [{at: 0, call: CallRecorder.Say, with: second}]}}})");
    _world.RunFrames();
    action->Fire();
    // First plays for one second. At about 0.5 Second still waits, and at about 1.3 it has started
    // and its event at time 0 has spoken.
    _world.Run(0.5);
    EXPECT_EQ(CallRecorder::Take(), "");
    _world.Run(0.8);
    EXPECT_EQ(CallRecorder::Take(), "second");
}

TEST_F(Wiring, ACancelledEditIsNotActuallySubmitted) {
    const auto field = _world.Spawn<engine::InputField>(
        "{components: [Canvas], children: [components: [UiRect, InputField]]}");
    std::vector<std::string> submitted;
    TextInputFieldExtensions::OnActuallySubmitted(
        *field, [&](const std::string& text) { submitted.push_back(text); });
    // Escape comes first, so the round with Return also shows that a cancelled edit does not spoil
    // the next one. Both rounds use the same text, and one entry in the list means that one of
    // them was submitted.
    for (const engine::Key ending : {engine::Key::Escape, engine::Key::Return}) {
        field->SetText("ice");
        field->BeginEdit();
        _world.RunFrames();
        engine::InputQueue::KeyStroke(ending);
        _world.RunFrames(3);
    }
    EXPECT_THAT(submitted, testing::ElementsAre("ice"));
}

}  // namespace
}  // namespace foundation
