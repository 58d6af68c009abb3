/*
 * Runs the motion components in a simulated world and checks where objects end up. Paths are
 * spawned from short YAML texts, handed to a MoveToPath with ChangeProvider or found by a
 * PathSearcher, and walked while the world runs. The fixture counts completions, so a test can
 * tell a finished walk from one that was stopped. Walked positions are compared with tolerances,
 * since completion does not promise the exact last point.
 */
#include "combat/Battlefield.h"
#include "combat/motion/ManualMovementController.h"
#include "combat/motion/SmoothLookAtTarget.h"
#include "combat/paths/MoveToPath.h"
#include "combat/paths/PathSearcher.h"
#include "combat/paths/PositionsProvider.h"
#include "combat/paths/SmoothPathRouter.h"

namespace combat {
namespace {

using engine::Ref;
using engine::Vec3;

class MotionTest : public Battlefield {
protected:
    MotionTest() {
        follower->PathCompleted.Add([this] { ++completions; });
    }

    // The first entry is also an offset for the later ones, so the walks here begin their lists
    // with zeros to make the rest plain positions. Doubled braces are literal ones to fmt.
    Ref<PositionsProvider> Path(std::string_view points) {
        return world.Spawn<PositionsProvider>(
            fmt::format("components: [PositionsProvider: {{_targetPositions: {}}}]", points));
    }

    Ref<SmoothPathRouter> Smoothed(std::string_view points, float smoothness = 1.0f) {
        return world.Spawn<SmoothPathRouter>(fmt::format(R"(
components:
  - PositionsProvider: {{_targetPositions: {}}}
  - SmoothPathRouter: {{_provider: ., _smoothness: {}, _segmentDistance: 0.25}})",
                                                         points, smoothness));
    }

    // Waits for a completion later than this call, so earlier walks do not count. Gives false if
    // the limit of 10 passes first.
    bool WalkToTheEnd() {
        return world.RunUntil([this, before = completions] { return completions > before; }, 10.0);
    }

    Vec3 Position() const { return player->GetTransform().Position(); }

    Ref<MoveToPath> follower = player->GetComponent<MoveToPath>();
    int completions = 0;
};

TEST_F(MotionTest, StepGoesTowardTheMaskedDestinationAndNeverPastIt) {
    const struct {
        const char* axis;
        float seconds;
        Vec3 expected;
    } cases[] = {{"TopDown", 0.625f, {2.0f, 1.5f, 0.0f}},
                 {"TopDown", 9.0f, {4.0f, 0.0f, 0.0f}},
                 {"Full3D", 9.0f, {4.0f, 5.0f, 0.0f}},
                 {"Full3D", 0.0f, {0.0f, 3.0f, 0.0f}}};
    for (const auto& [axis, seconds, expected] : cases) {
        const auto mover = world.Spawn<ManualMovementController>(fmt::format(R"(
position: [0, 3, 0]
components:
  - TransformHandle
  - ManualMovementController: {{_handle: ., _parameters: {{_followAxis: {}}}}})",
                                                                             axis));
        float reported = 0.0f;
        mover->Moved.Add([&](float speed) { reported = speed; });
        mover->InvokeUpdate({4.0f, 5.0f, 0.0f}, seconds);
        EXPECT_THAT(mover->GetTransform().Position(), IsNear(expected, 1e-4f));
        EXPECT_EQ(reported, 4.0f);
    }
}

// Only the horizontal part of a direction counts: (1, 5, 0) aims at 90 degrees, and ten frames
// bring the turn to 73. Straight up has no horizontal part, so the angle holds. The last ten
// frames need just 17 degrees more and stop at 90.
TEST_F(MotionTest, LookAtTurnsAboutTheVerticalAtItsRate) {
    world.SetFrameRate(50);
    const auto look = world.Spawn<SmoothLookAtTarget>(
        "components: [TransformHandle, SmoothLookAtTarget: {RotateSpeed: 1}]");
    const auto anglesAfter = [&](Vec3 direction, int steps) {
        look->SetTargetDirection(direction);
        world.RunFrames(steps);
        return look->GetTransform().EulerAngles();
    };
    EXPECT_THAT(anglesAfter({1.0f, 5.0f, 0.0f}, 10), IsNear(Vec3(0.0f, 73.0f, 0.0f), 0.05f));
    EXPECT_THAT(anglesAfter(engine::kUp, 10), IsNear(Vec3(0.0f, 73.0f, 0.0f), 0.05f));
    EXPECT_THAT(anglesAfter(engine::kRight, 10), IsNear(Vec3(0.0f, 90.0f, 0.0f), 0.05f));
}

// Each target is its entry plus the first one: 1 + 1 = 2, then 2 + 1 = 3. An index past the end
// gives nullopt, and the nearest point of an empty path is -1.
TEST_F(MotionTest, TargetsAreOffsetByTheFirstEntry) {
    const Ref<PositionsProvider> path = Path("[[1, 0, 0], [2, 0, 0]]");
    EXPECT_EQ(path->StartPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(path->GetTargetPosition(0), Vec3(2, 0, 0));
    EXPECT_EQ(path->GetTargetPosition(1), Vec3(3, 0, 0));
    EXPECT_EQ(path->GetTargetPosition(2), std::nullopt);
    EXPECT_EQ(path->GetNearestPoint({9, 0, 0}), 1);
    EXPECT_EQ(Path("[]")->GetNearestPoint(engine::kZero), -1);
}

TEST_F(MotionTest, SmoothPathHasItsPointsBeforeAnyTargetIsAsked) {
    const std::pair<float, int> cases[] = {{1.0f, 5}, {0.4f, 5}, {2.5f, 10}};
    for (const auto& [smoothness, count] : cases) {
        constexpr std::string_view kLine = "[[0, 0, 0], [1, 0, 0]]";
        // A line of length 1 cut every 0.25 has 4 pieces and so 5 points. Each check spawns its
        // own router, so neither leans on points made for the other.
        EXPECT_EQ(Smoothed(kLine, smoothness)->GetNearestPoint({9, 0, 0}), count - 1);
        EXPECT_FALSE(Smoothed(kLine, smoothness)->IsCompleted(count - 1));
    }
    EXPECT_TRUE(Smoothed("[]")->IsCompleted(0));
    EXPECT_THROW(world.Spawn("components: [SmoothPathRouter: {_segmentDistance: 0}]"),
                 engine::DataError);

    const auto corner = Smoothed("[[0, 0, 0], [0, 0, 4], [4, 0, 4]]");
    // Sixteen steps of 0.25 make up the first leg of 4, so without smoothing this point would lie
    // at the corner (0, 0, 4).
    const Vec3 middle = *corner->GetTargetPosition(16);
    EXPECT_TRUE(middle.x > 0.2f && middle.z < 3.8f) << "the corner is cut";
    follower->ChangeProvider(corner, 0);
    ASSERT_TRUE(WalkToTheEnd());
    EXPECT_THAT(Position(), IsNear(Vec3(4, 0, 4), 0.35f));
}

TEST_F(MotionTest, PlayerWalksAPathToItsEndAndLooksWhereItGoes) {
    world.Run(0.5);
    const Ref<PositionsProvider> path = Path("[[0, 0, 0], [0, 0, 6], [12, 0, 6]]");
    follower->ChangeProvider(path, 0);
    ASSERT_TRUE(world.RunUntil([&] { return Position().x > 0.5f; }, 2.0));
    // Still being near z = 6 once x has passed 0.5 shows that the walk went by the corner and not
    // straight across.
    EXPECT_NEAR(Position().z, 6.0f, 0.25f);
    ASSERT_TRUE(WalkToTheEnd());

    follower->ChangeProvider(path, 0);  // The same path again does not start over.
    world.Run(1.0);
    EXPECT_THAT(Position(), IsNear(Vec3(12, 0, 6), 0.21f));
    EXPECT_THAT(player->GetTransform().Forward(), IsNear(engine::kRight, 0.05f));
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, WalkStopsWithItsPathAndDoesNotBlockTheNext) {
    const Ref<PositionsProvider> path = Path("[[0, 0, 0], [0, 0, 30]]");
    follower->ChangeProvider(path, 0);
    world.Run(0.5);
    engine::DestroyNow(path->GetObject());
    world.Run(2.0);
    EXPECT_LT(Position().z, 4.0f);
    EXPECT_EQ(completions, 0);

    follower->ChangeProvider(Path("[[0, 0, 0], [0, 0, -2]]"), 0);
    ASSERT_TRUE(WalkToTheEnd());
    EXPECT_NEAR(Position().z, -2.0f, 0.35f);

    follower->ChangeProvider(Path("[[0, 0, 0], [0, 0, 2]]"), 0);
    world.Run(0.2);
    player->GetObject().SetActive(false);  // Which ends the walk's routine.
    player->GetObject().SetActive(true);
    ASSERT_TRUE(WalkToTheEnd()) << "a walk cut short sets off again";
    EXPECT_NEAR(Position().z, 2.0f, 0.35f);
}

TEST_F(MotionTest, SearcherJoinsTheNearestPathWhichLoopsUntilDetached) {
    // This path is moved to x = 40, so from 2.5 the closest point is index 1 of the near path, at
    // x = 2.
    Path("[[0, 0, 0], [50, 0, 0]]")->GetTransform().SetPosition({40, 0, 0});
    const Ref<PositionsProvider> near = Path("[[0, 0, 0], [2, 0, 0], [4, 0, 0]]");
    const auto cart = world.Spawn<MoveToPath>(R"(
position: [2.5, 0, 0]
components:
  - TransformHandle
  - ManualMovementController: {_handle: .}
  - ManualNavigationController: {enabled: false}
  - MoveToPath: {_loop: true}
  - PathSearcher)");
    cart->PathCompleted.Add([] { ADD_FAILURE() << "a loop never completes"; });
    const auto x = [&] { return cart->GetTransform().Position().x; };

    world.RunFrames();
    EXPECT_EQ(cart->Provider().Get(), near.Get());
    EXPECT_EQ(cart->CurrentPathIndex(), 1);
    EXPECT_TRUE(world.RunUntil([&] { return x() > 3.5f; }, 1.0));
    // A walk back from x = 4 at the default speed of 4 would take about a second, so getting below
    // 0.2 this soon means that the loop jumps to its start.
    EXPECT_TRUE(world.RunUntil([&] { return x() < 0.2f; }, 0.2));
    EXPECT_TRUE(world.RunUntil([&] { return x() > 1.0f; }, 1.0));

    cart->GetComponent<PathSearcher>()->Deattach();
    const float stoppedAt = x();
    world.Run(1.0);
    EXPECT_EQ(x(), stoppedAt);
}

}  // namespace
}  // namespace combat
