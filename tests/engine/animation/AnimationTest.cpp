/*
 * Plays clips and controllers on spawned objects and checks poses, fields, events and states after
 * a counted number of frames. The fixture runs 100 frames a second, so each frame is 0.01 s and
 * frame counts read as hundredths of a second. Lamp is the component that tracks write to and
 * events call, and it records what reached it. Most controller tests share the kFighter
 * description, whose states they drive through triggers, bools and Play.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace engine {
namespace {

struct Lamp : Component {
    static void Describe(Type<Lamp>& type) {
        // Only color has a change callback, so changes counts the writes to that field that were
        // reported and nothing else.
        type.Field("color", &Lamp::color, &Lamp::NoteChange);
        type.Field("count", &Lamp::count);
        type.Field("word", &Lamp::word);
        type.Operation("Say", &Lamp::Say);
    }

    void NoteChange() { ++changes; }
    void Say(const std::string& text) { said += text; }

    Color color;
    int count = 0;
    std::string word = "rest";
    int changes = 0;
    std::string said;
};

struct BrightLamp : Lamp {};

// Attack lists its events out of order on purpose of the check: they must still come as "<" and
// then ">". Its clip has no length, so the last key and event at 0.5 end it, and the transition
// without a condition then leads back to Idle. The Arm track is an offset, added to the rest
// position [0, 1, 0].
constexpr std::string_view kFighter = R"(
components:
  - Lamp
  - Animator:
      controller:
        triggers: [Run, Attack]
        bools: Tired
        states:
          Idle: {transitions: [{to: Run, when: Run, unless: Tired, fade: 0.2}]}
          Run:
            clip:
              loop: true
              tracks:
                Leg: {position: [4, 0, 0], rotation: [[0, [0, 0, 0]], [1, [0, 360, 0]]]}
          Attack:
            ignores: Run
            clip:
              tracks: {Arm: {offset: [[0, 0], [0.5, [0, 0, 1]]]}}
              events: [{at: 0.5, call: Lamp.Say, with: ">"}, {at: 0, call: Lamp.Say, with: "<"}]
            transitions: [{to: Idle}]
        any: [{to: Attack, when: Attack}]
children:
  - {name: Arm, position: [0, 1, 0]}
  - {name: Hips, children: [{name: Leg}]}
)";

class AnimationTest : public testing::Test {
protected:
    AnimationTest() { world.SetFrameRate(100); }

    Transform& Bone(std::string_view name) { return world.Get<Transform>(name); }

    test::World world{[](Registry& registry) { registry.Add<Lamp, BrightLamp>(); }};
};

TEST_F(AnimationTest, ALoopIsSmoothClosesItselfAndSpinsEvenly) {
    const Ref<Transform> coin = world.Spawn<Transform>(R"(
components:
  - Animator:
      clip:
        loop: true
        tracks:
          .:
            rotation: [[0, [0, 0, 0]], [1, [0, 720, 0]]]
            position: [[0, 0], [0.1, [0, 0.9, 0]], [0.5, [0, 1, 0]]]
)");
    std::vector<float> heights;
    for (int frame = 1; frame <= 200; ++frame) {
        world.RunFrames();
        // 720 degrees a second are 7.2 a frame. Two passes are run so that a hitch at the seam
        // would show.
        ASSERT_NEAR(DeltaAngle(coin->EulerAngles().y, 7.2f * frame), 0.0f, 0.05f) << frame;
        heights.push_back(coin->Position().y);
    }
    EXPECT_NEAR(std::ranges::max(heights), 1.0f, 1e-5f) << "never past its keys";
    // Index 74 is frame 75, or 0.75 s: halfway between the key of height 1 at 0.5 and the return
    // to 0 at the end of the pass.
    EXPECT_NEAR(heights[74], 0.5f, 1e-3f);
    // At 0.99 s a straight fall would still be at 0.02, so the limit of 0.005 holds only for an
    // eased one.
    EXPECT_LT(heights[98], 0.005f) << "slows down towards a turning point";
}

TEST_F(AnimationTest, TracksReachFieldsOfAnyTypeAndStopWhenTheClipEnds) {
    const Ref<Lamp> lamp = world.Spawn<Lamp>(R"(
components:
  - BrightLamp
  - Animator:
      realTime: true
      clip:
        ease: Linear
        tracks:
          .:
            Lamp.color: [[0, "#000000"], [0.5, "#ff0000", InQuad]]
            Lamp.count: [[0, 0], [1, 100]]
            Lamp.word: [[0, one], [0.5, two]]
            Lamp.enabled: [[0, true], [0.5, false]]
          Glow: {active: [[0, false], [0.5, true]]}
children: [{name: Glow}]
)");
    // Stops scaled time altogether; the clip goes on only because it is set to realTime.
    Time::SetScale(0.0f);
    world.RunFrames(25);
    // A quarter second is half way to the key at 0.5, and InQuad squares that half to 0.25. The
    // count follows the clip's Linear ease, while the word has no values between its keys and
    // waits for the next one.
    EXPECT_NEAR(lamp->color.r, 0.25f, 1e-4f);
    EXPECT_EQ(lamp->count, 25);
    EXPECT_EQ(lamp->word, "one");
    EXPECT_FALSE(Scenes::Find("Glow"));

    world.RunFrames(75);
    EXPECT_EQ(lamp->color, kRed);
    // The colour stands still after 0.5 s, or 50 frames, and from then on no further change may be
    // reported.
    EXPECT_LE(lamp->changes, 51);
    EXPECT_EQ(lamp->word, "two");
    EXPECT_FALSE(lamp->IsActiveAndEnabled());
    EXPECT_TRUE(Scenes::Find("Glow"));

    // The clip ended at 1 s, so a value set by hand now has to stay.
    lamp->count = 7;
    world.RunFrames();
    EXPECT_EQ(lamp->count, 7);
}

TEST_F(AnimationTest, ParametersMoveTheControllerAndPosesFade) {
    const Ref<Animator> animator = world.Spawn<Animator>(kFighter);
    animator->SetBool("Tired", true);
    animator->SetTrigger("Run");
    animator->SetTrigger("Undeclared");
    world.RunFrames(5);
    EXPECT_EQ(animator->StateName(), "Idle");

    animator->SetBool("Tired", false);
    world.RunFrames(10);
    // The Run trigger was kept while Tired blocked it. Ten frames are half of the 0.2 s fade,
    // which puts the leg at 2 on its way to 4.
    EXPECT_NEAR(Bone("Leg").LocalPosition().x, 2.0f, 1e-3f) << "the trigger waited; half faded";

    animator->SetTrigger("Attack");
    animator->SetTrigger("Run");
    world.RunFrames(20);
    // Comes 0.2 s into the attack and must not restart it: after 30 more frames the arm is exactly
    // at its 0.5 s key.
    animator->SetTrigger("Attack");
    world.RunFrames(30);
    EXPECT_EQ(Bone("Arm").LocalPosition(), Vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Bone("Leg").LocalPosition(), kZero);

    world.RunFrames(100);
    EXPECT_EQ(animator->StateName(), "Idle") << "no stale trigger";
    EXPECT_EQ(Bone("Arm").LocalPosition(), kUp);
    EXPECT_EQ(animator->GetComponent<Lamp>()->said, "<>");

    animator->Play("Nowhere");
    EXPECT_EQ(world.TakeLog(LogLevel::Warning).size(), 1u);
}

TEST_F(AnimationTest, EventsFireOnceEachAtAnySpeedAndMayDestroyThePlayer) {
    const Ref<Animator> fast = world.Spawn<Animator>(kFighter);
    // One frame now covers a whole second of the clip, so both events and the end fall into the
    // same step.
    fast->SetSpeed(100.0f);
    fast->Play("Attack");
    const Ref<Lamp> looping = world.Spawn<Lamp>(R"(
components:
  - Lamp
  - Animator:
      clip: {loop: true, events: [{at: 0, call: Lamp.Say, with: a}, {at: 0.1, call: Lamp.Say, with: b}]}
)");
    const Ref<Object> brief = world.Spawn(
        "components: [{Animator: {clip: {events: [{at: 0.1, call: Object.Destroy}]}}}]");
    world.RunFrames();
    EXPECT_EQ(fast->GetComponent<Lamp>()->said, "<>");
    world.RunFrames(24);
    // The last event makes each pass 0.1 s long. In 25 frames a falls at 0, 0.1 and 0.2, and b at
    // 0.1 and 0.2.
    EXPECT_EQ(looping->said, "ababa");
    EXPECT_FALSE(brief);
}

TEST_F(AnimationTest, LeavesBonesAloneWhileDisabledOrOnceTheyAreCutOff) {
    const Ref<Animator> animator = world.Spawn<Animator>(kFighter);
    // Moves the leg to a place no clip puts it, then sees whether the animator writes over it.
    const auto isLegDriven = [this] {
        Bone("Leg").SetLocalPosition(kDown);
        world.RunFrames(2);
        return Bone("Leg").LocalPosition() != kDown;
    };
    animator->Play("Run");
    EXPECT_TRUE(isLegDriven());
    animator->SetEnabled(false);
    EXPECT_FALSE(isLegDriven());
    animator->SetEnabled(true);
    EXPECT_TRUE(isLegDriven());
    Bone("Hips").SetParent(nullptr);
    EXPECT_FALSE(isLegDriven());
    // Destroys the leg as well; the next frame must get by without it.
    DestroyNow(Bone("Hips").GetObject());
    world.RunFrames();

    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimationTest, QueuedClipsWaitTheirTurn) {
    world.Write("Clips", R"(
assets:
  A: {type: AnimationClip, length: 0.2, events: [{at: 0, call: Lamp.Say, with: a}]}
  B: {extends: Clips#A, loop: true, events: [{at: 0, call: Lamp.Say, with: b}]}
)");
    const Ref<AnimationPlayer> player = world.Spawn<AnimationPlayer>(
        "components: [Lamp, {AnimationPlayer: {clips: {A: $Clips#A, B: $Clips#B}}}]");
    const std::string& said = player->GetComponent<Lamp>()->said;
    player->CrossFadeQueued("A");
    player->CrossFadeQueued("B");
    // A plays for 0.2 s, then B, which takes its length from A, starts at 0.2 and again at 0.4.
    // The A queued at 0.5 waits for the end of that pass at 0.6.
    world.RunFrames(15);
    EXPECT_EQ(said, "a");
    world.RunFrames(35);
    player->CrossFadeQueued("A");
    world.RunFrames(5);
    EXPECT_EQ(said, "abb");
    world.RunFrames(10);
    EXPECT_EQ(said.back(), 'a');
}

TEST_F(AnimationTest, WrongDataIsRefusedAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"clip: {tracks: {Lge: {scale: 1}}}", "no single 'Lge'"},
        {"clip: {tracks: {Leg: {Lamp.count: 1}}}", "has no Lamp"},
        {"clip: {tracks: {.: {Lamp.size: 1}}}", "no field 'size'"},
        {"clip: {tracks: {.: {spin: 1}}}", "not 'spin'"},
        {"clip: {tracks: {.: {scale: [[1, 1], [1, 2]]}}}", "must rise"},
        {"clip: {tracks: {.: {scale: [[0]]}}}", "a key is"},
        {"clip: {length: 1, tracks: {.: {scale: [[2, 1]]}}}", "beyond"},
        {"clip: {length: 1, events: [{at: 2, call: Object.Destroy}]}", "outside"},
        {"clip: {events: [{at: 0, call: Lamp.Say}]}", "no operation 'Say'"},
        {"clip: {events: [{at: 0, on: Leg, call: Lamp.Say, with: a}]}", "has no Lamp"},
        {"controller: {states: {}}", "needs a state"},
        {"controller: {states: {A: {transitions: [{to: B}]}}}", "no state 'B'"},
        {"controller: {states: {A: {}}, any: [{to: A, when: Go}]}", "or bool 'Go'"},
    };
    for (const auto& [fields, reason] : cases) {
        try {
            world.Spawn("children: [{name: Leg}]\ncomponents:\n  - Lamp\n  - Animator:\n      " +
                        fields);
            ADD_FAILURE() << "accepted " << fields;
        } catch (const DataError& error) {
            const std::string message = error.what();
            // The tested fields are always put on the fifth line of the description, and the error
            // has to name that line.
            EXPECT_NE(message.find(":5: "), std::string::npos) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }
}

TEST_F(AnimationTest, PlayingAndChangingStateAllocateNothing) {
    const Ref<Animator> animator = world.Spawn<Animator>(kFighter);
    // Lets whatever the first frames allocate happen before the count is taken.
    world.RunFrames(5);
    const std::uint64_t before = test::AllocationCount();
    for (const std::string_view trigger : {"Run", "Attack"}) {
        animator->SetTrigger(trigger);
        world.RunFrames(100);
    }
    EXPECT_EQ(test::AllocationCount(), before);
}

}  // namespace
}  // namespace engine
