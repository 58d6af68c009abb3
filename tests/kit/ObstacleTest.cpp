/*
 * Spawns moving obstacles and tweens from text, runs the world for a counted number of frames, and
 * compares poses, elapsed time, speeds and logs with values worked out by hand. The fixture sets
 * 50 frames a second and readies the tween handler, so one frame is 0.02 s, which is also what a
 * tween at speed 1 gains per frame. Many expected numbers are therefore a frame count times 0.02.
 * The handler's own test builds a bare world instead, and the parabola needs none.
 */
#include "kit/PropsFixture.h"
#include "kit/obstacles/AnimationCurvesMovement.h"
#include "kit/obstacles/MovementTypes.h"
#include "kit/obstacles/SpeedMultipliers.h"

namespace kit {
namespace {

using engine::LogLevel;
using engine::Ref;
using engine::Scenes;
using testing::ElementsAre;
using testing::HasSubstr;

class ObstacleTest : public PropsFixture {
protected:
    /// With the corners of a path: (0, 0, 0), (1, 0, 0), (1, 0, 1) and (1, 0, 1.05).
    Ref<MonoTweenableObject> Tweened(std::string_view entity, std::string_view more = "") {
        // The entity text lands inside _dynamic and more becomes further entries of the component
        // list, so one string may add several components separated by commas. Doubled braces are
        // literal ones for fmt.
        return world.Spawn<MonoTweenableObject>(fmt::format(R"(
components: [TransformHandle, MonoTweenableObject: {{_dynamic: {{Handle: ., {}}}}}, {}]
children:
  - {{name: A}}
  - {{name: B, position: [1, 0, 0]}}
  - {{name: C, position: [1, 0, 1]}}
  - {{name: D, position: [1, 0, 1.05]}})",
                                                            entity, more));
    }
};

TEST(TweenHub, IsMadeAtTheStartAndOutlivesTheLoader) {
    test::World world;
    // Nothing here calls Init, as the fixture would, so the handler found next can only come from
    // the start of the game.
    world.StartGame();
    const Ref<MainTweenHandler> hub = MainTweenHandler::Instance();
    Scenes::Load("Game");
    MainTweenHandler::Create();
    EXPECT_EQ(&world.Get<MainTweenHandler>("[MainTweenHandler]"), hub.Get());
    EXPECT_EQ(Scenes::FindAllComponents<MainTweenHandler>().size(), 1u);
}

TEST_F(ObstacleTest, EveryKindMovesFromItsPlaceAndAllocatesNothing) {
    Scenes::Load("Obstacles");
    const auto body = [&](std::string_view name) {
        return Ref(world.Get<engine::RigidBody>(name));
    };
    world.RunFrames(1);
    EXPECT_THAT(body("Slider")->Position(), IsAt(0, 0.5f, -3));
    EXPECT_THAT(body("Ferry")->Position(), IsAt(0, 0.5f, -1));

    world.Run(1.0);
    EXPECT_THAT(body("Slider")->Position(), IsAt(2, 0.5f, -3));
    EXPECT_THAT(body("Ferry")->Position(), IsAt(2, 0.5f, -1));
    EXPECT_NEAR(engine::EulerAngles(body("Sweeper")->Rotation()).y, 90.0f, 1.0f);
    EXPECT_NEAR(Place("Runner").EulerAngles().y, 45.0f, 0.1f);
    EXPECT_THAT(Place("Runner").Position(), IsAt(5, 0.5f, 1, 0.6f));  // Rounding the first corner.

    world.Run(2.0);
    EXPECT_THAT(body("Slider")->Position(), IsAt(-2, 0.5f, -3));
    EXPECT_THAT(body("Ferry")->Position(), IsAt(-2, 0.5f, -1));
    // Fifty frames are one second of motion with every obstacle of the scene under way.
    EXPECT_EQ(AllocationsIn(50), 0u);
}

TEST_F(ObstacleTest, ATweenTakesAFixedStepEachFrameUntilStoppedOrDestroyed) {
    world.SetFrameRate(60);
    const auto tweened = Tweened("Speed: 1, MotionType: {type: LerpMovement, _max: [10, 0, 0]}");
    const Ref<engine::Transform> place = tweened->GetTransform();
    world.Run(0.5);
    tweened->SetEnabled(false);
    world.Run(0.5);
    // 30 enabled and 30 disabled frames make 60 × 0.02 = 1.2. Real time would give 1.0, and
    // heeding the disabled state would give half as much.
    EXPECT_NEAR(tweened->Dynamic().ElapsedTime, 1.2f, 1e-4f);

    tweened->StopMotion();
    world.Run(1.0);
    // A step places the object first and advances the time after. The last step before the stop
    // placed it at 1.18, which on the way back from 10 is (2 - 1.18) × 10 = 8.2.
    EXPECT_THAT(place->Position(), IsAt(8.2f, 0, 0));
    tweened->StartMotion();
    // The motion resumes at the kept time of 1.2, so this one frame places it at (2 - 1.2) × 10 =
    // 8, where the destroyed tween leaves it.
    world.RunFrames(1);
    engine::DestroyNow(tweened);
    world.Run(1.0);
    EXPECT_THAT(place->Position(), IsAt(8, 0, 0));
}

TEST_F(ObstacleTest, ATweenThatWentWhileStillRegisteredHoldsUpNoOther) {
    const std::string_view slide = "Speed: 1, MotionType: {type: LerpMovement, _max: [10, 0, 0]}";
    const auto twice = Tweened(slide);
    const auto other = Tweened(slide);
    // A second registration doubles the steps: 10 frames × 2 × 0.02 = 0.4.
    twice->Subscribe();
    world.RunFrames(10);
    EXPECT_NEAR(twice->Dynamic().ElapsedTime, 0.4f, 1e-4f);

    engine::DestroyNow(twice);
    world.RunFrames(10);
    // This one has had 20 frames of a single step, 20 × 0.02 = 0.4, so it missed none after the
    // other was destroyed.
    EXPECT_NEAR(other->Dynamic().ElapsedTime, 0.4f, 1e-4f);
}

TEST_F(ObstacleTest, ACurveOffsetIsReadAtTheCycleDurationWhateverTheTime) {
    const auto mover = world.Spawn<AnimationCurvesMovement>(
        "components: [AnimationCurvesMovement: {mCycleDurationY: 2, mCurveY: [[0, 0], [2, 3]]}]");
    mover->MoveTo({1, 1, 1}, 0.5f);
    // The curve gives 3 at its duration of 2, and 1 + 3 = 4. A reading at the passed 0.5 would
    // give less.
    EXPECT_THAT(mover->GetTransform().Position(), IsAt(1, 4, 1));
    EXPECT_NEAR(mover->Evaluate(2.0f), 1.0f, 1e-5f);
}

TEST_F(ObstacleTest, APathIsWalkedPointByPointAndACurveIsClosed) {
    const std::string_view motion =
        "StartMoveFromThisPosition: false, MotionType: {type: PathMovement, _pathProvider: .}";
    const auto tweened = Tweened(motion, "PathProvider: {Path: [A, B, C, D]}");
    // A value picks a whole point and never a place between two: 0.3 stands on B, 0.375 on C and 1
    // on D.
    for (const auto& [value, z] : {std::pair(0.375f, 1.0f), {0.3f, 0.0f}, {1.0f, 1.05f}}) {
        tweened->Dynamic().SetValue(value);
        EXPECT_THAT(tweened->GetTransform().Position(), IsAt(1, 0, z)) << value;
    }

    // Sides of 2, 2, 0 and 2 segments, and two points for each.
    const auto curve =
        Tweened(motion,
                "CurvePathProvider: {Path: [A, B, C, D], _segmentSize: 0.5, _smoothing: 2.5}")
            ->GetComponent<PathProvider>();
    curve->Prepare();
    // The sides measure 1, 1, 0.05 and, back to A, about 1.45. Divided by 0.5 and cut to whole
    // numbers that is 2, 2, 0 and 2, so 6 segments × 2 points = 12. The last point lies midway
    // between D and A.
    ASSERT_EQ(curve->Positions.size(), 12u);
    EXPECT_THAT(curve->Positions.back(), IsAt(0.5f, 0, 0.525f));
    EXPECT_THROW(Tweened(motion, "CurvePathProvider: {_segmentSize: 0}"), engine::DataError);
}

TEST_F(ObstacleTest, EqualEndsAndEmptyPathsMoveNothing) {
    const auto equal = Tweened("Speed: 1, MotionType: {type: LerpMovement, _min: 1, _max: 1}");
    const auto empty = Tweened("Speed: 1, MotionType: {type: PathMovement, _pathProvider: .}",
                               "CurvePathProvider");
    world.RunFrames(1);
    // NaN equals nothing, so this also rules out a start value got by dividing by the zero
    // distance between the ends.
    EXPECT_EQ(equal->Dynamic().Value(), 0.0f);
    world.Run(0.5);
    EXPECT_THAT(equal->GetTransform().Position(), IsAt(0, 0, 0));
    EXPECT_THAT(empty->GetTransform().Position(), IsAt(0, 0, 0));
}

TEST_F(ObstacleTest, DrawingItsAidsLeavesAMotionToStartFromThePoseItFinds) {
    const auto tweened = Tweened(
        "StartMoveFromThisPosition: true, Speed: 0, "
        "MotionType: {type: LerpMovement, _min: [-1, 0, 0], _max: [1, 0, 0]}");
    // Drawn before the first frame, so that any start pose or value the drawing left behind would
    // show up in the motion.
    static_cast<engine::IDrawsGizmos&>(*tweened).OnDrawGizmosSelected();
    world.RunFrames(2);
    // The pose x = 0 lies (0 + 1) / (1 + 1) = 0.5 of the way from -1 to 1, and speed 0 holds it
    // there.
    EXPECT_EQ(tweened->Dynamic().Value(), 0.5f);
    EXPECT_THAT(tweened->GetTransform().Position(), IsAt(0, 0, 0));
}

TEST_F(ObstacleTest, WrongSetUpsAreReported) {
    const auto obstacle = world.Spawn<DynamicObstacle>(R"(
rotation: [0, 30, 0]
components:
  - RigidBody
  - DynamicObstacle: {Handler: ., _autoMove: false, _movingType: {type: Rotating, _axis: [0, 1, 0]}})");
    obstacle->SetValue(0.0f);
    obstacle->SetValue(0.25f);
    world.RunFrames(5);
    // A quarter of a turn is 90 degrees, added to the 30 it was spawned with.
    EXPECT_NEAR(obstacle->GetTransform().EulerAngles().y, 120.0f, 0.01f);
    EXPECT_TRUE(obstacle->Handler->IsKinematic());
    // ElementsAre wants exactly these two, in this order, although SetValue ran twice.
    EXPECT_THAT(world.TakeLog(LogLevel::Warning),
                ElementsAre(HasSubstr("запрещено иметь физику"), HasSubstr("не умеет начинать")));

    const auto typeless = Tweened("Speed: 1");
    world.RunFrames(1);
    EXPECT_THAT(world.TakeLog(LogLevel::Error),
                ElementsAre(HasSubstr("Тип передвижения не задан")));
    EXPECT_EQ(typeless->Dynamic().ElapsedTime, 0.0f);
}

TEST_F(ObstacleTest, SpeedCurvesHandTheSpeedBackAndLaterGoOn) {
    const auto tweened = Tweened("Speed: 2, MotionType: LerpMovement", R"(
  RigidBody: {kinematic: true}, DynamicObstacle: {Handler: ., _speed: 2, _autoMove: false},
  DynamicMultiplySpeed: {_speedMultiply: [[0, 0], [10, 10]]},
  ObstacleMultiplySpeed: {_speedMultiply: [[0, 0], [10, 10]]})");
    // The state is set before the second runs, so each expected speed belongs to the last frame of
    // that second.
    const auto expectAfterASecond = [&](bool enabled, float speed) {
        tweened->GetComponent<DynamicMultiplySpeed>()->SetEnabled(enabled);
        tweened->GetComponent<ObstacleMultiplySpeed>()->SetEnabled(enabled);
        world.Run(1.0);
        EXPECT_NEAR(tweened->Dynamic().Speed, speed, 1e-3f);
        EXPECT_NEAR(tweened->GetComponent<DynamicObstacle>()->Speed(), speed, 1e-3f);
    };
    expectAfterASecond(false, 2.0f);
    // The multiplier equals the curve's own time, which starts at 0 on the first frame and reads
    // 49 × 0.02 = 0.98 on the fiftieth: 2 × 0.98 = 1.96.
    expectAfterASecond(true, 1.96f);
    expectAfterASecond(true, 3.96f);
    expectAfterASecond(false, 2.0f);
    // The curve's time stood at 2 while disabled and goes on from there: 2 × 2.98 = 5.96. A
    // restart would give 1.96 again.
    expectAfterASecond(true, 5.96f);
}

TEST(ParabolaMovement, PeaksHalfWayAndStopsAtTheTarget) {
    const engine::Vec3 target(10, 0, 0);
    ParabolaMovement flight;
    flight.Init(engine::kZero, target);
    EXPECT_THAT(flight.NextPosition(target, 1.0f), IsAt(5, 10, 0));
    // Far more time than the flight takes still ends on the target, not beyond or below it.
    EXPECT_THAT(flight.NextPosition(target, 9.0f), IsAt(10, 0, 0));
}

}  // namespace
}  // namespace kit
