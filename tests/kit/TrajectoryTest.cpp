/*
 * Compares two trajectory previews, one calculated and one rehearsed by physics, with a body that
 * is really thrown, and checks that a preview disturbs nothing around it. The fixture loads the
 * scene holding both displays and runs one frame before each test. A preview is read back as the
 * active children of its display, in order along the path. At 50 frames a second neighbouring
 * balls are four frames, or 0.08 s, apart.
 */
#include "engine/data/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "kit/PropsFixture.h"
#include "kit/trajectory/PhysicBodies.h"
#include "kit/trajectory/PhysicCalculatedBody.h"
#include "kit/trajectory/TrajectoryCallOptimazed.h"
#include "kit/trajectory/TrajectoryDisplay.h"

namespace kit {
namespace {

using engine::kZero;
using engine::Object;
using engine::Ref;
using engine::Scenes;
using engine::Vec3;

// Counts the contacts its body passes on to it, so a test can tell real contacts from rehearsed
// ones.
class ContactCounter : public PhysicReact {
public:
    int contacts = 0;

private:
    void OnContactSafe(const engine::Collision& /*other*/) override { ++contacts; }
};

class TrajectoryTest : public PropsFixture {
protected:
    // This function replaces the fixture's default one, so CallRecorder is not registered in these
    // tests.
    TrajectoryTest()
        : PropsFixture([](engine::Registry& registry) { registry.Add<ContactCounter>(); }) {
        Scenes::Load("Trajectories");
        world.RunFrames(1);
    }

    /// The positions of the shown objects of that name under a display.
    std::vector<Vec3> Shown(std::string_view display, std::string_view name = "Ball") {
        std::vector<Vec3> positions;
        for (const engine::Transform* child : Place(display).Children()) {
            // Hidden children of a display stay in its list, so without the check for active ones
            // the points of an earlier, longer path would be counted.
            if (child->Name() == name && child->GetObject().IsActive()) {
                positions.push_back(child->Position());
            }
        }
        return positions;
    }

    // Members are set up after the base class and before the constructor's body, so the store
    // already exists and the scene is not loaded yet.
    const Ref<Object> ball = engine::Assets::Load<Object>("Props/Ball");
};

TEST_F(TrajectoryTest, BothPreviewsAgreeWithAThrownBody) {
    for (const std::string_view name : {"ByMaths", "ByPhysics"}) {
        SCOPED_TRACE(name);
        // The balls of the first preview must neither block the second nor fall.
        world.Get<TrajectoryDisplay>(name).UpdateTrajectory(kZero);
        world.Run(1.0);
        const std::vector<Vec3> balls = Shown(name);
        // The loop below reads up to index 14, so fewer balls must end the test here.
        ASSERT_GE(balls.size(), 15u);

        const auto thrown = engine::Instantiate(ball, Place(name).Position(), engine::kNoRotation)
                                ->GetComponent<engine::RigidBody>();
        thrown->SetVelocity({4, 5, 0});
        world.RunFrames(name == "ByMaths" ? 3 : 5);  // One starts a step early, one a step late.
        for (std::size_t index = 1; index < 15; ++index) {
            EXPECT_THAT(thrown->Position(), IsNear(balls[index], 0.01f)) << index;
            world.RunFrames(4);
        }
    }
    EXPECT_THAT(Shown("ByMaths", "TrajectoryMarker"), testing::ElementsAre(IsAt(0.7f, 0, 0, 0.1f)));
    EXPECT_THAT(Shown("ByPhysics", "TrajectoryMarker"), testing::IsEmpty());
}

TEST_F(TrajectoryTest, TheCalculatedPathPassesTriggersBouncesOnceAndEndsAtTheSecondHit) {
    world.Spawn("{position: [0, 1, 0], components: [BoxCollider: {trigger: true}]}");
    auto& display = world.Get<TrajectoryDisplay>("ByMaths");
    const std::uint64_t allocations = test::AllocationCount();
    display.ShowTrajectory(ball, {-1, 1.2f, 0}, {5, 0, 0}, kZero);
    // Counted before Shown is called, since that fills a vector and allocates.
    EXPECT_EQ(test::AllocationCount(), allocations);

    // It lands after 0.49 s, and again after 1.48 s. The earlier path's points are not shown.
    const std::vector<Vec3> balls = Shown("ByMaths");
    // Balls every 0.08 s up to 1.48 s are numbers 0 to 18, which makes 19.
    ASSERT_EQ(balls.size(), 19u);
    // Ball 12 is at 0.96 s, near the top of the bounce, where the body is back at about its first
    // height.
    EXPECT_THAT(balls[12], IsAt(3.75f, 1.2f, 0, 0.15f));
    // The marker is at the first landing: -1 + 5 × 0.49 = 1.45.
    EXPECT_THAT(Shown("ByMaths", "TrajectoryMarker"),
                testing::ElementsAre(IsAt(1.45f, 0, 0, 0.1f)));
}

TEST_F(TrajectoryTest, ARehearsalLeavesRegisteredBodiesAsTheyWereAndTheirHooksQuiet) {
    world.SetFrameRate(60);
    const auto bystander = world.Spawn<PhysicCalculatedBody>(R"(
template: Props/Ball
position: [8, 3, 8]
components:
  - ContactCounter
  - PhysicCalculatedBody: {_reactors: [.], _disableBySimulation: [".:MeshRenderer"]})");
    int ends = 0;
    bystander->OnEndSimulate.Add([&] { ++ends; });
    world.RunFrames(10);
    // Taken in mid-fall, so even one step too many during the rehearsal would change both.
    const Vec3 position = bystander->Rb()->Position();
    const Vec3 velocity = bystander->Rb()->Velocity();
    const int objects = Scenes::ObjectCount();

    world.Get<TrajectoryDisplay>("ByPhysics").UpdateTrajectory(kZero);
    EXPECT_EQ(bystander->Rb()->Position(), position);
    EXPECT_EQ(bystander->Rb()->Velocity(), velocity);
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bystander->GetComponent<ContactCounter>()->contacts, 0);

    world.Run(2.0);
    // The bystander lands for real now, which proves that the count of 0 above was not due to an
    // unconnected hook.
    EXPECT_EQ(bystander->GetComponent<ContactCounter>()->contacts, 1);
}

TEST_F(TrajectoryTest, AWrapperReachesItsBodyAndStandsStillWithoutOne) {
    const auto wrapper =
        world.Spawn<PhysicBodyBase>("components: [RigidBody, RigidbodyPhysicBodyWrapper]");
    wrapper->SetVelocity({1, 0, 0});
    wrapper->SetAngularVelocity({0, 2, 0});
    EXPECT_THAT(wrapper->GetComponent<engine::RigidBody>()->Velocity(), IsAt(1, 0, 0));
    EXPECT_THAT(wrapper->AngularVelocity(), IsAt(0, 2, 0));

    const auto bare = world.Spawn<PhysicBodyBase>("components: [RigidbodyPhysicBodyWrapper]");
    bare->SetVelocity({1, 0, 0});
    // Without a RigidBody the set velocity is dropped and zero is read back, with no error.
    EXPECT_EQ(bare->Velocity(), kZero);
}

TEST_F(TrajectoryTest, ADisplayWorksAgainAfterBeingOffAndSkipsSmallMovesOfTheAim) {
    const Ref<Object> thrower = Place("ByMaths").GetObject();
    auto& sparing = world.Get<TrajectoryCallOptimazed>("ByMaths");
    thrower->SetActive(false);
    world.RunFrames(2);
    thrower->SetActive(true);

    // The threshold for drawing anew lies between these two aims. No frame runs in between, so the
    // balls come from the second call itself.
    sparing.UpdateTrajectory({1.05f, 0, 0});
    EXPECT_THAT(Shown("ByMaths"), testing::IsEmpty());
    sparing.UpdateTrajectory({1.15f, 0, 0});
    EXPECT_EQ(Shown("ByMaths").size(), 25u);
    sparing.DisableTrajectory();
    EXPECT_THAT(Shown("ByMaths"), testing::IsEmpty());
    EXPECT_THAT(Shown("ByMaths", "Aim"), testing::IsEmpty());
}

using TrajectoryConfigTest = PropsFixture;

TEST_F(TrajectoryConfigTest, ABallStepOfZeroPutsABallOnEveryPoint) {
    // The config has to be in the store before the thrower is spawned, so this test uses the plain
    // fixture, which loads no scene.
    world.Write(
        "Configs/TrajectoryConfig",
        "{type: TrajectoryConfig, _objectsCount: 3, _rigballCollisionTemplate: $Props/Ball}");
    const Ref<Object> thrower = world.Spawn("template: Props/Thrower");
    world.RunFrames(1);
    // One step of 0.02 s at a velocity of (4, 5, 0): x is 4 × 0.02 = 0.08, and y, with gravity
    // taken off first, is (5 - 9.81 × 0.02) × 0.02 = 0.096.
    EXPECT_THAT(thrower->GetTransform().Child(3).Position(), IsAt(0.08f, 0.096f, 0));
}

}  // namespace
}  // namespace kit
