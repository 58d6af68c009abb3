/*
 * Exercises the cameras and the input readers while a level is in play. Fixtures build the scene
 * from YAML and start the game by event; tests then move targets, queue touches and keys, or
 * invoke named events, and let the world run before looking at the result. Input and events take
 * effect over frames, so the lengths of the runs are part of each case: too short a run sees a
 * value before it has settled or been handled.
 */
#include <gmock/gmock.h>

#include "engine/camera/CameraNoise.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "shell/camera/CameraAnimator.h"
#include "shell/camera/CameraManager.h"
#include "shell/camera/CameraStateSwitcher.h"
#include "shell/camera/FollowTarget.h"
#include "shell/camera/addons/VirtualCameraPositionReseter.h"
#include "shell/input/DragInputProviders.h"
#include "shell/input/TapInputProvider.h"
#include "shell/input/TouchInputReader.h"
#include "shell/loop/GameLogic.h"
#include "shell/loop/Player.h"
#include "support/World.h"

namespace shell {
namespace {

using engine::InputQueue;
using engine::Vec3;
using foundation::EventManager;

/// A level is being played, as far as the game's state tells.
class InPlay : public testing::Test {
protected:
    // The config is written before the objects that may read it are spawned, and StartGame comes
    // last so that the state handler is there to hear it.
    InPlay() {
        world.Write("Configs/InputConfig",
                    "{type: InputConfig, Sensetivity: 1, Type: LeftRigthSwipe}");
        world.Spawn("components: [GameStateHandler, GameLogic: {reset: true, enabled: false}]");
        EventManager::Invoke("StartGame");
    }

    static bool IsPaused() { return GameLogic::Instance()->States->IsPaused(); }

    test::World world;
};

// A rig with two follow states: the first switches at once and has no offset, the second blends
// over 2 seconds to a field of view of 40 and a height of 8.
class CameraRig : public InPlay {
protected:
    CameraRig() {
        rig = world.Spawn<CameraManager>(R"(
            components:
              - Camera
              - CameraHolder: {_mainCamera: .}
              - CameraMover
              - CameraRotator
              - Animator: {controller: {states: {Rest: {}, Swoop: {}}}}
              - CameraAnimator: {reset: true}
              - CameraStateSwitcher:
                  _states:
                    - {type: FollowCameraState, transitionTime: 0, smoothSpeed: 0.5}
                    - {type: FollowCameraState, transitionTime: 2, fov: 40, offset: [0, 8, 0]}
              - CameraManager: {reset: true})");
        // The target is not handed to the rig here; a test that wants following calls SetTarget
        // itself.
        target = world.Spawn<engine::Transform>("position: [10, 0, 0]");
        world.RunFrames(2);
    }

    engine::Ref<CameraManager> rig;
    engine::Ref<engine::Transform> target;
};

TEST_F(CameraRig, AChangeOfStateBlendsSmoothlyAndWrapsRound) {
    CameraStateSwitcher& states = *rig->States();
    const auto first = states.State();
    // Going back from the first state wraps to the last, which is the one with the 2-second blend.
    states.SetPreviousState();
    // The blend eases in and out as 3t² - 2t³. A quarter of the way through, that is 0.15625, and
    // 0.15625 * 8 = 1.25; halfway gives 4 and three quarters gives 6.75.
    for (const float offset : {1.25f, 4.0f, 6.75f, 8.0f}) {
        world.Run(0.5);
        EXPECT_NEAR(states.SmoothedOffset().y, offset, 0.01f);
    }
    world.RunFrames(2);
    EXPECT_EQ(rig->Holder()->Main()->FieldOfView(), 40.0f);
    states.SetNextState();
    EXPECT_EQ(states.State(), first);
}

TEST_F(CameraRig, ItFollowsItsTargetUnlessPausedOrAnimated) {
    // Expects the rig to be at x - 10 when called, so successive calls must raise x by 10. The
    // first short run lets the pause or animation take hold before the target moves; after the
    // release, 2 seconds are enough to catch up.
    const auto expectStillUntil = [&](const std::function<void()>& release, float x) {
        world.Run(0.2);
        target->SetPosition({x, 0.0f, 0.0f});
        rig->SetTarget(target);
        world.Run(1.0);
        EXPECT_NEAR(rig->GetTransform().Position().x, x - 10.0f, 0.01f);
        release();
        world.Run(2.0);
        EXPECT_NEAR(rig->GetTransform().Position().x, x, 0.01f);
    };
    // The same event pauses and resumes, so the release simply sends it again.
    EventManager::Invoke("Pause");
    expectStillUntil([] { EventManager::Invoke("Pause"); }, 10.0f);
    for (const float x : {20.0f, 30.0f}) {
        rig->Animator()->Play("Swoop", {}, true);
        // The end of the one before switched the animator off.
        EXPECT_TRUE(rig->GetComponent<engine::Animator>()->IsActiveAndEnabled());
        expectStillUntil([&] { rig->Animator()->EndAnimation(); }, x);
    }

    // The rig stands at x = 30, so the look target is 10 to the side and 10 ahead, a yaw of 45
    // degrees. Its height of 4 must not tilt the camera.
    rig->States()->State().As<FollowCameraState>()->SetLookTarget(
        world.Spawn<engine::Transform>("position: [40, 4, 10]"));
    world.Run(2.0);
    EXPECT_LT(glm::distance(rig->GetTransform().EulerAngles(), Vec3(0, 45, 0)), 0.1f);
}

TEST_F(CameraRig, TheDebugKeysStepThroughTheStates) {
    world.Spawn("components: [CameraManagerDebug]");
    for (const auto& [key, fov] : {std::pair(engine::Key::E, 40.0f), {engine::Key::Q, 70.0f}}) {
        InputQueue::KeyStroke(key);
        world.RunFrames(3);
        // Reads the field of view from the state and not from the camera, so there is no blend to
        // wait for. The first state sets none, so 70 is its default.
        EXPECT_EQ(rig->States()->State()->fov, fov);
    }
}

TEST_F(InPlay, ACameraFollowsTheLastPlayerItWasHanded) {
    const auto camera = world.Spawn<engine::VirtualCamera>(
        "components: [VirtualCamera, VirtualCameraPlayerTargetSetter]");
    const auto player = world.Spawn<Player>("template: Templates/Player");
    EventManager::Invoke("GeneratePlayer");
    // Handing over null must not make the camera drop the player it already follows.
    EventManager::Invoke<engine::Ref<Player>>("SetPlayer", nullptr);
    EXPECT_EQ(camera->Follow().Get(), &player->GetTransform());
}

TEST_F(InPlay, AFollowerKeepsToItsAxesAndCanBePutBack) {
    const auto follower = world.Spawn<FollowTarget>(R"(
        children:
          - {name: Target, position: [3, 4, 5]}
          - name: Mount
            components: [FollowTarget: {target: /Target, MoveType: ZX, ZOffset: 2, inCamera: Head}]
            children:
              - name: Arm
                position: [0, 1, 0]
                rotation: [0, 30, 0]
                children:
                  - name: Head
                    position: [0, 0, -2]
                    rotation: [10, 0, 0]
                    components: [Camera])");
    engine::Transform& arm = follower->GetTransform().Child(0);
    engine::Transform& head = arm.Child(0);
    // Taken before any frame runs, as the value that ClearParameters() has to bring back.
    const float fieldOfView = follower->inCamera->FieldOfView();
    world.RunFrames(3);
    EXPECT_EQ(follower->GetTransform().Position(), Vec3(4, 0, 3));

    // Disturbs the camera, its parent and the field of view, so that a value left out of the reset
    // would show. The poses are then compared exactly, in local space.
    arm.SetPose(Vec3(5), engine::Euler(0, 90, 0));
    head.SetPose(Vec3(6), engine::Euler(0, 0, 45));
    follower->inCamera->SetFieldOfView(fieldOfView + 20.0f);
    follower->ClearParameters();
    EXPECT_EQ(follower->GetTransform().Position(), engine::kZero);
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(head.LocalPosition(), Vec3(0, 0, -2));
    EXPECT_EQ(arm.LocalRotation(), engine::Euler(0, 30, 0));
    EXPECT_EQ(head.LocalRotation(), engine::Euler(10, 0, 0));
    EXPECT_EQ(follower->inCamera->FieldOfView(), fieldOfView);
}

TEST_F(InPlay, AShakeRunsInRealTimeAndAlwaysEndsStill) {
    const auto noise = world.Spawn<engine::CameraNoise>(R"(
        components:
          - VirtualCamera
          - CameraNoise
          - PlayerDeathCameraShake: {_ampliduteByRealTime: [[0, 0], [1, 10]]})");
    // At this scale half a real second is 0.05 game seconds, which would give a gain of 0.5. The
    // expected 5 is halfway along the curve and proves that real time is used.
    engine::Time::SetScale(0.1f);
    EventManager::Invoke("StartShake");
    world.Run(0.5);
    EXPECT_NEAR(noise->AmplitudeGain(), 5.0f, 0.2f);
    world.Run(0.6);
    EXPECT_EQ(noise->AmplitudeGain(), 0.0f);

    EventManager::Invoke("StartShake");
    world.Run(0.5);
    // Ending the game halfway through the curve must silence the shake at once instead of leaving
    // the gain near 5.
    EventManager::Invoke("EndGame");
    world.RunFrames();
    EXPECT_EQ(noise->AmplitudeGain(), 0.0f);

    // A curve of no length is over at once, so a later stop has nothing to silence.
    const auto still = world.Spawn<engine::CameraNoise>(R"(
        components:
          - VirtualCamera
          - CameraNoise
          - PlayerDeathCameraShake: {_ampliduteByRealTime: [[0, 3]]})");
    EventManager::Invoke("StartShake");
    // Set by hand after the shake is over, so a stop that wrote zero regardless would be caught.
    still->SetAmplitudeGain(2.0f);
    EventManager::Invoke("EndGame");
    EXPECT_EQ(still->AmplitudeGain(), 2.0f);
}

TEST_F(InPlay, ALockedCameraJumpsBackWithItsTarget) {
    const auto reseter = world.Spawn<VirtualCameraPositionReseter>(R"(
        children:
          - name: Target
          - name: Eye
            position: [0, 3, -10]
            components:
              - VirtualCamera: {follow: /Target}
              - FramingBody: {damping: 1}
              - LockCameraY: {YPosition: 3}
              - VirtualCameraPositionReseter)");
    engine::Transform& target = world.Get<engine::Transform>("Target");
    world.RunFrames();
    target.SetPosition({5.0f, 2.0f, 0.0f});
    // Damping makes the camera lag, so it gets 3 seconds to settle. Its height stays at the locked
    // 3 although the target rose to 2.
    world.Run(3.0);
    EXPECT_LT(glm::distance(reseter->GetTransform().Position(), Vec3(5, 3, -10)), 0.01f);

    target.SetPosition(engine::kZero);
    // With damping alone, one frame could not cover 5 units; the reset has to jump.
    reseter->ResetPosition();
    world.RunFrames();
    EXPECT_LT(glm::distance(reseter->GetTransform().Position(), Vec3(0, 3, -10)), 0.01f);
}

TEST_F(InPlay, ADoubleTapOrTheKeyPauses) {
    world.Spawn(R"(
        components:
          - TouchInputReader: {PauseResumeCommand: PauseResumeCommand}
          - KeyInputReader: {PauseResumeCommand: PauseResumeCommand})");
    // Each wait is the gap since the tap before. A gap of 0.3 seconds is too long for a double
    // tap, while 0.1 is short enough and pauses.
    const std::pair<double, bool> taps[] = {{1.0, false}, {0.3, false}, {0.1, true}};
    for (const auto& [wait, paused] : taps) {
        world.Run(wait);
        InputQueue::Tap({100.0f, 100.0f});
        world.RunFrames(2);
        EXPECT_EQ(IsPaused(), paused) << wait;
    }
    InputQueue::KeyStroke(engine::Key::Space);
    world.RunFrames(2);
    EXPECT_FALSE(IsPaused());
}

TEST_F(InPlay, APointerHeldStillPausesOnceAndASwipeSteers) {
    struct Turn : RotateCommand {
        using RotateCommand::Execute;
        void Execute(float angle) override { total += angle; }
        float total = 0.0f;
    };
    const auto reader = world.Spawn<SwipeInputReader>(
        "components: [SwipeInputReader: {PauseResumeCommand: PauseResumeCommand}]");
    const auto left = std::make_shared<Turn>();
    reader->RotateLeftCommand = left;
    int pauses = 0;
    EventManager::Add("Pause", [&] { ++pauses; });

    // Each hold must raise the count by exactly one, however long it lasts, and a release allows
    // the next. Two Pause events cancel out, so the game is running again for the swipes.
    for (const int expected : {1, 2}) {
        InputQueue::TouchUp(0);
        world.Run(1.0);
        InputQueue::TouchDown(0, {100.0f, 100.0f});
        world.Run(0.5);
        EXPECT_EQ(pauses, expected);
    }

    // Too short, mostly upwards, the other way, and then a swipe that counts.
    for (const engine::Vec2& to : {engine::Vec2(110, 100), {130, 200}, {100, 200}, {120, 200}}) {
        InputQueue::TouchMove(0, to);
        world.RunFrames();
    }
    // Steps are measured from the previous point. The last one, from (100, 200) to (120, 200), is
    // 20 to the right, and a Sensetivity of 1 turns it into -20.
    EXPECT_FLOAT_EQ(left->total, -20.0f);
}

TEST_F(InPlay, ATapRampsForAMomentAndAHoldUntilItsRelease) {
    const auto tap = world.Spawn<TapInputProvider>("components: [TapInputProvider]");
    const auto hold = world.Spawn<HoldInputProvider>("components: [HoldInputProvider]");
    InputQueue::TouchDown(0, {100.0f, 100.0f});
    world.RunFrames(4);
    // The value grows by 1 a frame. The tap drops back to 0 by itself while the finger is still
    // down, whereas the hold adds about 30 more frames in half a second, reaching 34.
    EXPECT_EQ(tap->Value, 4.0f);
    world.Run(0.5);
    EXPECT_EQ(tap->Value, 0.0f);
    EXPECT_NEAR(hold->Value, 34.0f, 1.0f);

    InputQueue::TouchUp(0);
    world.RunFrames();
    EXPECT_EQ(hold->Value, 0.0f);
}

TEST_F(InPlay, ASwipesValueIsTheLastFramesAndHasALimit) {
    const auto swipe =
        world.Spawn<SwipeInputProvider>("components: [Camera, SwipeInputProvider: {_camera: .}]");
    InputQueue::TouchDown(0, {270.0f, 800.0f});
    world.RunFrames();
    InputQueue::TouchMove(0, {270.0f, 100.0f});
    world.RunFrames();
    // A move of 700 down in one frame is cut to the limit of 30. With no movement in the next
    // frame the value returns to 0, although the finger is still down.
    EXPECT_EQ(swipe->Value, -30.0f);
    world.RunFrames();
    EXPECT_EQ(swipe->Value, 0.0f);
}

TEST_F(InPlay, AStickGivesOnlyItsDirectionAlongTheAllowedAxes) {
    const auto provider = world.Spawn<JoystickInputProvider>(R"(
        components: [Canvas]
        children:
          - components: [UiRect, Joystick, JoystickInputProvider: {_joystick: ., _directions: [1, 0]}])");
    const engine::Vec2 center = engine::Vec2(engine::Screen::Size()) / 2.0f;
    world.RunFrames();
    InputQueue::TouchDown(0, center);
    world.RunFrames();
    EXPECT_EQ(provider->Value, engine::Vec2());
    InputQueue::TouchMove(0, center + engine::Vec2(-20, 40));
    world.RunFrames(2);
    // The vertical part is dropped before the direction is normalised: (-20, 40) becomes (-20, 0)
    // and then (-1, 0). Normalising first would leave about -0.45.
    EXPECT_LT(glm::distance(provider->Value, engine::Vec2(-1, 0)), 1e-5f);
    InputQueue::TouchUp(0);
    world.RunFrames();
    EXPECT_EQ(provider->Value, engine::Vec2());
}

}  // namespace
}  // namespace shell
