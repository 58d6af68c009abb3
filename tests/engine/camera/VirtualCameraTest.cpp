/*
 * Checks where the view ends up as virtual cameras compete for it, follow targets and shake. One
 * real camera with a CameraDirector blends over 1 s towards the virtual camera in charge, and the
 * tests read its transform after a number of frames. At 100 frames a second, 50 frames are half a
 * blend.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBodies.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/render/Camera.h"
#include "support/World.h"

namespace engine {
namespace {

// Acts after the Body stage, so the aim that follows has to start from the new height.
class HeightLock : public CameraExtension {
    void OnStageDone(CameraStage stage, CameraPose& pose) override {
        if (stage == CameraStage::Body) {
            pose.position.y = 10.0f;
        }
    }
};

class VirtualCameraTest : public testing::Test {
protected:
    VirtualCameraTest() { world.SetFrameRate(100); }

    float DistanceTo(Vec3 point) const { return glm::distance(view.Position(), point); }

    test::World world{[](Registry& registry) { registry.Add<HeightLock>(); }};
    // These members are built in order: the camera needs the world, and view refers into the
    // camera.
    Ref<Camera> camera =
        world.Spawn<Camera>("components: [Camera, {CameraDirector: {blendSeconds: 1}}]");
    Transform& view = camera->GetTransform();
};

TEST_F(VirtualCameraTest, BlendsToTheHighestPriorityAndNeverJumps) {
    world.Spawn("{position: [2, 0, 0], components: [{VirtualCamera: {fieldOfView: 40}}]}");
    const Ref<VirtualCamera> far = world.Spawn<VirtualCamera>(
        "{position: [12, 0, 0], components: [{VirtualCamera: {priority: 9, fieldOfView: 80}}]}");
    world.RunFrames();
    EXPECT_EQ(view.Position().x, 2.0f);

    far->SetPriority(11);
    world.RunFrames(50);
    // Half the blend is done: 2 to 12 gives 7, and 40 to 80 degrees gives 60.
    EXPECT_NEAR(view.Position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-2f);

    DestroyNow(far->GetObject());
    world.RunFrames();
    // The way back starts from where the view is, not from the place of the destroyed camera.
    EXPECT_NEAR(view.Position().x, 7.0f, 0.01f);
    world.RunFrames(100);
    EXPECT_EQ(view.Position().x, 2.0f);
}

TEST_F(VirtualCameraTest, FramingLagsBehindAMoveButNotAWarpAndOutlivesItsTarget) {
    const Ref<Transform> hero = Object::Create("Hero")->GetTransform();
    const Ref<VirtualCamera> chase = world.Spawn<VirtualCamera>(
        "components: [VirtualCamera, {FramingBody: {distance: 4, damping: 1}}]");
    chase->SetFollow(hero);
    world.RunFrames();
    EXPECT_NEAR(DistanceTo({0.0f, 0.0f, -4.0f}), 0.0f, 1e-4f);

    hero->SetPosition({50.0f, 0.0f, 0.0f});
    chase->GetComponent<FramingBody>()->NotifyTargetWarped(hero, {50.0f, 0.0f, 0.0f});
    world.RunFrames();
    EXPECT_NEAR(DistanceTo({50.0f, 0.0f, -4.0f}), 0.0f, 1e-4f);

    hero->SetPosition({60.0f, 0.0f, 0.0f});
    world.RunFrames(50);
    DestroyNow(hero->GetObject());
    world.RunFrames(50);
    // After 1 s at damping 1 a tenth of the 10 m move is left, hence 59. The second half second
    // runs without the target, towards its last position.
    EXPECT_NEAR(DistanceTo({59.0f, 0.0f, -4.0f}), 0.0f, 1e-2f);
}

TEST_F(VirtualCameraTest, AimsFromWhereExtensionsPutItAndShakesWithoutDrift) {
    world.Spawn(R"(
children:
  - {name: Hero, rotation: [0, 90, 0]}
  - name: Chase
    components:
      - VirtualCamera: {follow: /Hero, lookAt: /Hero}
      - HeightLock
      - FollowBody: {offset: [0, 1, -10]}
      - CameraNoise: {position: 0.5, rotation: 5}
)");
    world.RunFrames(10);
    EXPECT_GT(DistanceTo({-10.0f, 10.0f, 0.0f}), 0.05f);

    world.Get<CameraNoise>("Chase").SetAmplitudeGain(0.0f);
    world.RunFrames();
    // The hero is turned by 90 degrees, so the offset [0, 1, -10] leads to [-10, 1, 0], and
    // HeightLock lifts that to 10. From there the hero lies along [1, -1, 0].
    EXPECT_NEAR(DistanceTo({-10.0f, 10.0f, 0.0f}), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(view.Forward(), {1.0f, -1.0f, 0.0f}), 0.0f, 0.1f);
}

TEST_F(VirtualCameraTest, AnAnimatorsStatePicksTheChildWhateverItsPriority) {
    const Ref<Animator> glove = world.Spawn<Animator>(R"(
components:
  - Animator: {controller: {states: {Idle: {}, Fire: {}}}}
  - StateDrivenCamera: {animatedTarget: ., fallback: Calm, states: {Fire: Recoil}}
children:
  - {name: Calm, position: [0, 2, 0], components: [VirtualCamera]}
  - {name: Recoil, position: [0, 3, 0], components: [{VirtualCamera: {priority: 99, blendIn: 0.1}}]}
)");
    world.RunFrames();
    EXPECT_EQ(view.Position().y, 2.0f);
    glove->Play("Fire");
    // Recoil's own blendIn of 0.1 s takes 10 frames; the director's 1 s would be far from done.
    world.RunFrames(11);
    EXPECT_EQ(view.Position().y, 3.0f);
}

}  // namespace
}  // namespace engine
