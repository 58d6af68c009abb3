/*
 * Steps a simulated world through time and checks where tweens, timers, reactive properties and
 * pooled objects stand at chosen moments. The tween fixture fixes the rate at 100 frames a second,
 * so frame counts read as hundredths of a second. The timer and pool tests make their own world
 * and advance it in seconds. Callbacks leave marks in local variables, whose content then shows
 * what ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/scene/TemplatePool.h"
#include "engine/time/ReactiveProperty.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenAnimation.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    TweenTest() { world.SetFrameRate(100); }

    test::World world;
    Ref<Transform> box = Object::Create("Box")->GetTransform();
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, value] : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(value);
        // Step jumps by design. Any other curve may move by at most 0.02 in a thousandth of its
        // run.
        for (int step = 0; step < 1000 && ease != Ease::Step; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f)
                << name << " at " << step;
        }
    }
    // 0.75 is 1 - 0.5 * 0.5: an unset ease starts fast and slows down.
    EXPECT_FLOAT_EQ(Eased(Ease::Unset, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

TEST_F(TweenTest, CompletesOnceOnTimeWithTheEndValueInPlace) {
    int updates = 0;
    std::vector<float> completedAt;
    Tweens::MoveY(box, 4.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { completedAt.push_back(box->Position().y); });
    // MoveY writes only y, so x stays 7 while y reaches 4 * 0.25 = 1 after 25 frames.
    box->SetPosition({7.0f, 0.0f, 0.0f});
    world.RunFrames(25);
    EXPECT_NEAR(glm::distance(box->Position(), {7.0f, 1.0f, 0.0f}), 0.0f, 1e-4f);
    world.RunFrames(200);
    EXPECT_EQ(updates, 100);
    // The callback read y itself, so the end value was in place before it ran.
    EXPECT_EQ(completedAt, std::vector{4.0f});
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphanedOrFailing) {
    const Ref<Transform> other = Object::Create("Other")->GetTransform();
    const Ref<Transform> doomed = Object::Create("Doomed")->GetTransform();
    const Action fail = [] { ADD_FAILURE() << "completed"; };
    const Tween single = Tweens::Scale(other, kZero, 1.0f).OnComplete(fail);
    Tweens::Move(other, kUp, 1.0f);
    Tweens::Move(box, kUp, 1.0f).OnComplete(fail);
    Tweens::Scale(box, kZero, 1.0f).OnComplete(fail);
    Tweens::Move(doomed, kUp, 1.0f).SetLoops(Tween::kForever);
    // A throwing setter ends its tween, so the error is logged once, not on every frame.
    Tweens::Value(
        other, [](float) { throw std::runtime_error("broken"); }, 0.0f, 1.0f, 1.0f);
    world.RunFrames(50);

    single.Kill();
    Tweens::Kill(box);
    Destroy(doomed->GetObject());
    world.RunFrames(60);
    // Half way, the unset ease gives 0.75, and killing leaves it there.
    EXPECT_NEAR(box->Position().y, 0.75f, 1e-4f);
    EXPECT_EQ(other->Position(), kUp);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_EQ(world.TakeLog(LogLevel::Error).size(), 1u);
}

TEST_F(TweenTest, UpdateKindsFollowTheirOwnClocks) {
    std::map<TweenUpdate, float> seconds;
    for (const auto update :
         {TweenUpdate::Frame, TweenUpdate::PhysicsStep, TweenUpdate::RealTime}) {
        // From 0 to 9 in 9 seconds, the value equals the seconds passed on the tween's own clock.
        const auto note = [&seconds, update](float value) {
            seconds[update] = value;
            EXPECT_EQ(Time::InPhysicsStep(), update == TweenUpdate::PhysicsStep);
        };
        Tweens::Value(box, note, 0.0f, 9.0f, 9.0f).SetEase(Ease::Linear).SetUpdate(update);
    }
    Time::SetScale(0.25f);
    world.RunFrames(100);
    EXPECT_NEAR(seconds[TweenUpdate::Frame], 0.25f, 1e-4f);
    // Physics moves in whole steps, so of the 0.25 game seconds it has covered 0.24.
    EXPECT_NEAR(seconds[TweenUpdate::PhysicsStep], 0.24f, 1e-4f);
    EXPECT_NEAR(seconds[TweenUpdate::RealTime], 1.0f, 1e-4f);
}

TEST_F(TweenTest, TurnsTheShortWayOrPastAFullCircleAndPunchesBack) {
    // The short way to 340 is 20 back, so half of it is -10, read as 350.
    Tweens::Rotate(box, {0.0f, 340.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(50);
    EXPECT_NEAR(box->EulerAngles().y, 350.0f, 0.01f);

    Tweens::Kill(box);
    box->SetRotation(kNoRotation);
    // A full circle is kept as 360 here: 2.25 loops end at 90.
    Tweens::LocalRotate(box, {0.0f, 360.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
    world.RunFrames(225);
    EXPECT_NEAR(box->EulerAngles().y, 90.0f, 0.01f);

    Tweens::PunchScale(box, {0.5f, 0.5f, 0.0f}, 0.2f, 0, 1.0f).SetEase(Ease::Linear);
    world.RunFrames(10);
    EXPECT_NEAR(box->LocalScale().x, 1.5f, 1e-3f);
    world.RunFrames(10);
    EXPECT_EQ(box->LocalScale(), kOne);
}

TEST_F(TweenTest, ComponentsChainThroughData) {
    // Waiting 50 frames and rising for 50, the chest goes from 1 by a relative 2 to 3, and only
    // then plays the Lid, whose two loops of 20 frames run to scale 3 and back.
    const Ref<Transform> chest = world.Spawn<Transform>(R"(
position: [0, 1, 0]
components:
  - TweenAnimation: {to: [0, 2, 0], relative: true, duration: 0.5, delay: 0.5, autoPlay: true,
                     onComplete: [{on: Lid, call: TweenAnimation.Play}]}
children:
  - name: Lid
    components: [{TweenAnimation: {kind: Scale, to: 3, duration: 0.2, loops: 2, loop: BackAndForth}}]
)");
    world.RunFrames(100);
    EXPECT_EQ(chest->Position().y, 3.0f);
    EXPECT_EQ(chest->Child(0).LocalScale(), kOne);
    world.RunFrames(20);
    EXPECT_NEAR(chest->Child(0).LocalScale().x, 3.0f, 1e-3f);
    world.RunFrames(20);
    EXPECT_EQ(chest->Child(0).LocalScale(), kOne);
}

TEST_F(TweenTest, RestartingEveryFrameAllocatesNothing) {
    std::uint64_t before = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // Five rounds may allocate while storage fills; the fifteen counted after them must not.
        before = frame == 5 ? test::AllocationCount() : before;
        Tweens::Kill(box);
        Tweens::Move(box, kOne, 1.0f);
        world.RunFrames();
    }
    EXPECT_EQ(test::AllocationCount(), before);
}

TEST(TimersTest, TickInGameTimeUntilDisposedOrOrphaned) {
    test::World world;
    const Ref<Object> owner = Object::Create("Owner");
    std::string ticks;
    CompositeDisposable group;
    group.Add(Timers::Every(0.105f, [&] { ticks += 'g'; }));
    Timers::After(0.5f, [&] { ticks += '!'; });
    Timers::Every(1.0f, {owner.Get(), [&] { ticks += 'o'; }});
    Time::SetScale(0.5f);
    world.Run(2.1);
    // 2.1 seconds at half speed are 1.05 game seconds, so ten periods of 0.105 fit, with the
    // single shot at 0.5 after the fourth.
    EXPECT_EQ(ticks, "gggg!gggggog");

    ticks.clear();
    DestroyNow(owner);
    // Clear ends the timers but leaves the group open. Dispose closes it: b, due together with a,
    // is dropped, and c, added later, never ticks.
    group.Clear();
    group.Add(Timers::After(0.1f, [&] {
        group.Dispose();
        ticks += 'a';
    }));
    group.Add(Timers::After(0.1f, [&] { ticks += 'b'; }));
    world.Run(1.0);
    group.Add(Timers::After(0.1f, [&] { ticks += 'c'; }));
    world.Run(3.0);
    EXPECT_EQ(ticks, "a");
}

TEST(ReactivePropertyTest, TellsThePresentValueAndThenEachChange) {
    ReactiveProperty<int> property(1);
    std::vector<int> heard;
    const Disposable first = property.Subscribe([&](int value) { heard.push_back(value); });
    property.SetValue(1);
    property.SetValue(2);
    first.Dispose();
    property.SetValue(3);
    property.Subscribe([&](int value) { heard.push_back(-value); });
    property.Dispose();
    property.SetValue(4);
    // Both subscribers hear the present value at once, hence 1 and -3; setting an equal value
    // tells nobody.
    EXPECT_EQ(heard, (std::vector{1, 2, -3}));
}

TEST(ReactivePropertyTest, EndedSubscriptionsDoNotPileUp) {
    ReactiveProperty<int> property;
    const auto captured = std::make_shared<int>();
    for (int round = 0; round < 10; ++round) {
        property.Subscribe([captured](int) {}).Dispose();
    }
    // One count is the local pointer; one ended handler may linger until it is swept out.
    EXPECT_LE(captured.use_count(), 2);
}

TEST(TemplatePoolTest, ReusesReturnedCopiesAndNoOthers) {
    test::World world;
    world.Write("Templates/Shard", "scale: 2");
    const Ref<Object> shard = Assets::Load<Object>("Templates/Shard");
    const Ref<Transform> parent = world.Spawn<Transform>("position: [5, 0, 0]");
    const Ref<Object> first = TemplatePool::Spawn(shard, kZero, kNoRotation, parent);
    const Ref<Object> second = TemplatePool::Spawn(shard, kZero, kNoRotation);
    ASSERT_NE(first, second);

    // Spoils the scale, which the reuse must restore to the template's 2.
    first->GetTransform().SetLocalScale(kZero);
    TemplatePool::Return(first, 0.5f);
    // The earlier return takes effect; this one falls due at 1.0 and must not strike the copy's
    // next use.
    TemplatePool::Return(first, 1.0f);
    world.Run(0.4);
    EXPECT_TRUE(first->IsActive());
    world.Run(0.2);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(parent->ChildCount(), 0);

    TemplatePool::Return(first);
    TemplatePool::Return(second);
    DestroyNow(second);
    EXPECT_EQ(TemplatePool::Spawn(shard, kUp, kNoRotation, parent), first);
    // Returned twice, the first copy is still stored once, so two users never share it.
    EXPECT_NE(TemplatePool::Spawn(shard, kUp, kNoRotation), first);
    world.Run(1.0);
    EXPECT_TRUE(first->IsActive()) << "a return from its earlier use";
    EXPECT_EQ(first->GetTransform().Position(), kUp);
    EXPECT_EQ(first->GetTransform().LocalScale(), Vec3(2.0f));

    // An object the pool did not make is destroyed instead of stored.
    TemplatePool::Return(parent->GetObject());
    world.RunFrames();
    EXPECT_FALSE(parent);
}

}  // namespace
}  // namespace engine
