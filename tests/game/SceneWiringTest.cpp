// The fight's components that no shipped level places, each wired up in a small scene of its own.

#include <gmock/gmock.h>

#include "combat/targeting/EnemiesLogic.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Time.h"
#include "game/FightFixture.h"
#include "game/areas/PhysicsEntityProviders.h"
#include "game/arenas/Arena.h"
#include "game/attack/ChargingExtensions.h"
#include "game/attack/PlayerAttackStateMachine.h"
#include "game/feel/TimeStopper.h"
#include "game/input/TapPanel.h"
#include "game/input/TouchPanels.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialCheckpoint.h"

namespace game {
namespace {

using engine::InputQueue;
using engine::Ref;
using engine::Scenes;
using engine::Time;
using engine::Vec2;
using foundation::EventManager;
using test::CallRecorder;
using testing::ElementsAre;

// Adds an overlay spawner, a record of positional pointer events and a text builder for damageable
// bodies. The tests also read events, a separate list inherited from the base.
class SceneWiring : public test::FightFixture {
protected:
    /// Spawns a component over the whole screen, above the game's own interface.
    template <class T>
    Ref<T> Overlay(std::string_view components) {
        // Doubled braces leave fmt::format as single ones. With "TouchPanel" the child becomes
        // components: [Image, TouchPanel], so T sits on the canvas's child and not on the canvas
        // itself.
        return world.Spawn<T>(fmt::format(
            "{{components: [Canvas: {{order: 99}}], children: [components: [Image, {}]]}}",
            components));
    }

    /// Writes down the pointer events that carry a position.
    void RecordPointer() {
        for (const char* event : {"PointerDown", "PointerHeld", "PointerUp"}) {
            // The handler outlives the loop, so the name is captured by value. Through this it
            // appends to pointer whenever the event is raised with a Vec2.
            EventManager::Add<Vec2>(event, [this, event](Vec2) { pointer.emplace_back(event); });
        }
    }

    // Gives the text of a kinematic body with 9 health at x 0, height 1 and the given z. It ends
    // in a comma, so it can be joined with other entries in a bracketed list.
    static std::string Target(std::string_view name, float z, std::string_view components) {
        return fmt::format(
            "{{name: {}, layer: Default, position: [0, 1, {}], components: [RigidBody: "
            "{{kinematic: true}}, "
            "DamageableCollider, HealthComponent: {{Max: 9}}, Damageable: {{Team: Neitral, _body: "
            "., Health: .}}, {}]}},",
            name, z, components);
    }

    std::vector<std::string> pointer;
};

TEST_F(SceneWiring, ATouchPanelReportsAPressFromDownToUpButOnlyInPlay) {
    Play({Dummy("Imp", 0, 10)});
    TapPanel::Instance()->SetEnabled(false);
    const auto panel = Overlay<TouchPanel>("TouchPanel");
    RecordPointer();
    EXPECT_FALSE(engine::Input::IsMultiTouchEnabled());

    Tap(kRight);
    EXPECT_THAT(pointer, ElementsAre("PointerDown", "PointerHeld", "PointerUp"));

    InputQueue::TouchDown(0, At(kRight));
    world.RunFrames();
    // Fail comes while the finger is still down. The list is cleared after it, so the empty list
    // below speaks for the release alone: a finger lifted once play is over must raise no
    // PointerUp.
    EventManager::Invoke("Fail");
    pointer.clear();
    InputQueue::TouchUp(0);
    world.RunFrames(2);
    EXPECT_THAT(pointer, ElementsAre());
    EXPECT_FALSE(panel->IsPointerHeld) << "the next level would begin with a press";
}

TEST_F(SceneWiring, APartPanelNamesItsPressAndItsRelease) {
    Play({Dummy("Imp", 0, 10)});
    TapPanel::Instance()->SetEnabled(false);
    Overlay<PartTouchPanel>("PartTouchPanel: {_nameAction: Jump}");
    RecordPointer();

    Tap(kRight);

    // The name Jump turns the press into JumpPress and the release into JumpTap. PointerDown and
    // PointerHeld still go out with a position, but PointerUp does not.
    EXPECT_THAT(events, ElementsAre("JumpPress", "PointerHeld", "JumpTap"));
    EXPECT_THAT(pointer, ElementsAre("PointerDown", "PointerHeld"));
}

TEST_F(SceneWiring, TheStickSwingsAnAreaSpellSidewaysOnly) {
    Play({""});
    Overlay<engine::Transform>("Joystick: {floating: true}, JoystickInputHandler: {_joystick: .}");
    const auto area = world.Spawn<engine::Transform>("components: [SpellAOE]");

    InputQueue::TouchDown(0, At(0.5f));
    world.RunFrames();
    InputQueue::TouchMove(0, At(0.95f));
    world.RunFrames(2);

    EXPECT_LT(glm::distance(area->EulerAngles(), engine::Vec3(0, 1, 0)), 0.01f);
}

TEST_F(SceneWiring, APressHeldByWiringLastsUntilAPointerLifts) {
    Play({""});
    TapPanel::Instance()->IsPointerHeld = true;
    world.RunFrames(2);
    EXPECT_TRUE(TapPanel::Instance()->IsPointerHeld);

    // The fight is ended before the tap, so the flag has to fall with the lifted pointer even when
    // play is over.
    EventManager::Invoke("EndGame");
    Tap(kRight);
    EXPECT_FALSE(TapPanel::Instance()->IsPointerHeld);
}

TEST_F(SceneWiring, ASpellTriggerDiesOfTheSpellThatItExplodes) {
    // The Ward at z 6 stands in front of the Imp at z 14, and its trigger is 6 wide and 6 tall, so
    // the spell meets it first. The Imp's empty damage list shows that no harm went farther.
    Play({Dummy("Imp", 0, 14) +
          Target("Ward", 6,
                 "BoxCollider: {size: [6, 6, 1], trigger: true}, ExplodeSpellTrigger: "
                 "{_damageable: .}")});

    Tap(kRight);
    ASSERT_TRUE(RunUntilRaised("Exploded"));
    world.RunFrames(2);

    EXPECT_FALSE(Entity("Ward").IsAlive());
    EXPECT_THAT(world.Get<test::HitRecorder>("Imp").damage, ElementsAre());
}

TEST_F(SceneWiring, ALauncherTurnsToTheChosenEnemyAndWithNoneDoesNotTurn) {
    world.Write("Launched", R"(
template: Templates/Spells/Fire
components:
  - SpellInstantLaunch: {_movement: .}
  - ManualMovementController: {_parameters: {MovementSpeed: 0}})");
    Play({Dummy("Imp", 10, 10)});
    const auto aimed = world.Spawn<engine::Transform>("template: Launched");
    world.Run(0.1);
    // From the origin an enemy at x 10 and z 10 lies at atan(10 / 10) = 45 degrees.
    EXPECT_NEAR(aimed->EulerAngles().y, 45.0f, 1.0f);

    const auto blind = world.Spawn<engine::Transform>("template: Launched");
    // The target is taken away after the spawn but before a frame has run. A launcher that had
    // fixed its aim while being spawned would still turn 45 degrees.
    combat::EnemiesLogic::Instance()->Target = nullptr;
    world.Run(0.1);
    EXPECT_EQ(blind->EulerAngles().y, 0.0f);
}

TEST_F(SceneWiring, ABlastReachesAnEntityThroughAListener) {
    world.Spawn(fmt::format("children: [{}]", Target("Far", 50, "BoxCollider")) + R"(
components: [BoxCollider, DamageListener: {Damageable: Far}])");
    world.Spawn(R"(
components: [ExplosionComponent: {_targetLayers: Everything}, DealDamageOnExplosion: {_damage: 4}])");

    // The listener's collider and the explosion share the origin, while Far stands at z 50. The
    // blast takes 4 of Far's 9 health, which leaves 5; a second blast within these frames would
    // leave 1.
    world.RunFrames(3);

    EXPECT_EQ(Entity("Far").Health()->Current(), 5) << "once, on its first frame";
}

TEST_F(SceneWiring, AFinishArenaOpensItsBlockersAndWinsOnce) {
    Play({Dummy("Imp", 0, 10)});
    const auto finish = world.Spawn<FinishArena>(R"(
components: [FinishArena]
children:
  - components:
      - CallRecorder
      - ArenaBlocker: {reset: true, onUnblock: [{call: CallRecorder.Say, with: open}]}
  - components:
      - CallRecorder
      - ArenaBlocker: {reset: true, enabled: false, onUnblock: [{call: CallRecorder.Say, with: no}]})");

    finish->FinishLevel();

    EXPECT_EQ(CallRecorder::Take(), "open");
    // One FinishLevel counts two Win events and a single OnWin, so code that must run once per
    // victory can rely on OnWin but not on Win.
    EXPECT_EQ(Count("Win"), 2);
    EXPECT_EQ(Count("OnWin"), 1);
}

TEST_F(SceneWiring, AStealthArenaTakesOverTheBlockersBelowIt) {
    world.Spawn("components: [EnemiesLogic]");
    const auto arena = world.Spawn<StealthArena>(R"(
components: [StealthArena: {reset: true}]
children:
  - components: [CallRecorder, ArenaBlocker: {onUnblock: [{call: CallRecorder.Say, with: open}]}])");

    arena->EndArena();

    EXPECT_EQ(CallRecorder::Take(), "open");
}

TEST_F(SceneWiring, WarmedCopiesGoAfterTheirTimeOrWithTheComponent) {
    world.Write("Warm", "name: Warm");
    constexpr auto kWarmer =
        "components: [PrewarmTemplates: {_templates: [$Warm], _parent: ., _duration: 0.5}]";
    world.Spawn(kWarmer);
    world.Run(0.4);
    EXPECT_TRUE(Scenes::Find("Warm"));
    world.Run(0.2);
    EXPECT_FALSE(Scenes::Find("Warm"));

    const Ref<engine::Object> holder = world.Spawn(kWarmer);
    holder->SetActive(false);
    world.RunFrames();
    // The copies hang below the holder, so copies that were merely hidden with it would come back
    // here. Finding none means that they were removed when it was switched off.
    holder->SetActive(true);
    EXPECT_FALSE(Scenes::Find("Warm"));
}

TEST_F(SceneWiring, AControllerPinsAndStopsEveryGroupAndAPointColliderLetsOneLoose) {
    Play({""});
    const auto controller =
        world.Spawn<PhysicsEntityController>("components: [PhysicsEntityController]");
    const auto body = world.Spawn<engine::RigidBody>(R"(
position: [0, 30, 10]
components:
  - RigidBody: {useGravity: false, constraints: FreezeAll}
  - SphereCollider
  - EntityPhysics: {reset: true})");
    world.RunFrames();
    controller->EnableGravity();
    body->SetVelocity(engine::kUp);
    // The velocity is read with no frame in between, so the disabling itself has to stop the body.
    // DisableGravity must still work on a disabled controller, and it leaves FreezePosition where
    // the body began with FreezeAll.
    controller->SetEnabled(false);
    EXPECT_EQ(body->Velocity(), engine::kZero);
    controller->DisableGravity();
    EXPECT_EQ(body->Constraints(), engine::BodyConstraints::FreezePosition);

    world.Spawn(R"(
position: [0, 30, 10]
components: [SphereCollider: {trigger: true}, GravityPointCollider])");
    world.Run(0.1);
    EXPECT_TRUE(body->UsesGravity());
}

TEST_F(SceneWiring, ACheckpointIsTriedOnlyOnce) {
    const auto checkpoint = world.Spawn<TutorialCheckpoint>(
        "components: [CallRecorder, TutorialCheckpoint: {_onReached: [{call: CallRecorder.Say, "
        "with: x}]}]");

    checkpoint->TryGet();
    checkpoint->TryGet();

    EXPECT_EQ(CallRecorder::Take(), "x");
    EXPECT_TRUE(checkpoint->IsReached());
}

TEST_F(SceneWiring, TheGuidedLevelsHintsComeInTheirOrderAndAWinCompletesIt) {
    Play({Dummy("Imp", 0, 10)});
    world.Spawn(R"(
components:
  - CallRecorder
  - SarvenholtTutorial
  - TutorialEventsForwarder:
      _onBegin: [{call: CallRecorder.Say, with: "<"}]
      _onCompeted: [{call: CallRecorder.Say, with: ">"}])");
    Tutorial::TryBegin();
    // Set by hand, so that the false at the end shows the tutorial lifting the block.
    PlayerAttackStateMachine::Instance()->AttackBlock = true;
    events.clear();

    // Nine events go in and four hint changes come out. A second PointerDown or a second obstacle
    // contact must not show or hide a hint again.
    for (const std::string_view event :
         {"PointerDown", "PointerDown", "PointerUp", "Tutorial_Ground_Hit", "PointerDown",
          "PointerUp", "Tutorial_Obstacle_Contact", "Tutorial_Obstacle_Contact", "PointerUp"}) {
        if (event.starts_with("Pointer")) {
            EventManager::Invoke<Vec2>(event, {});
        } else {
            EventManager::Invoke(event);
        }
    }
    std::erase_if(events, [](const auto& event) {
        return !event.ends_with("_Hide") && !event.ends_with("_Show");
    });
    EXPECT_THAT(events, ElementsAre("Tutorial_Hold_Hide", "Tutorial_InfinityHand_Hide",
                                    "Tutorial_Release_Show", "Tutorial_Release_Hide"));
    EXPECT_FALSE(PlayerAttackStateMachine::Instance()->AttackBlock);

    // After the win a new TryBegin has to do nothing; a tutorial that began again would make the
    // record "<><".
    EventManager::Invoke("Win");
    Tutorial::TryBegin();
    EXPECT_EQ(CallRecorder::Take(), "<>");
}

TEST_F(SceneWiring, TheSimulatedHandFollowsThePointerWhileItIsShown) {
    shell::SaveSystem::Save("Tutor", 1);
    const auto hand = world.Spawn<engine::Animator>(R"(
components: [Canvas, HandSimulator: {_canvas: ., _animator: Hand}]
children: [{name: Hand, components: [UiRect, Animator]}])");
    EXPECT_FALSE(hand->GetObject().IsActive());

    EventManager::Invoke("StartTutor");
    InputQueue::MouseMove({100, 200});
    world.RunFrames(2);
    EXPECT_LT(glm::distance(Vec2(hand->GetTransform().Position()), Vec2(100, 200)), 0.5f);

    EventManager::Invoke("StopTutor");
    EXPECT_FALSE(hand->GetObject().IsActive());
}

TEST_F(SceneWiring, TimeSlowedBeforeTheFirstFrameKeepsItsPhysicsAndTheKeysWorkIt) {
    const auto stopper = world.Spawn<TimeStopper>(R"(
components:
  - TimeStopper: {_animationParameters: {SlowDown: [[0, 0.5]], SpeedUp: [[0, 0.5], [0.2, 1]]}}
  - TimeStopperDebug)");
    // The step follows the scale: 0.02 times 0.5 gives 0.01. No frame has run yet, and still the
    // full step must be known, since speeding up has to bring back 0.02.
    stopper->SlowDownTime();
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.01f);

    InputQueue::KeyStroke(engine::Key::UpArrow);
    world.Run(0.3);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);

    InputQueue::KeyStroke(engine::Key::DownArrow);
    world.RunFrames();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(SceneWiring, ACameraFollowsEachNewSpellAndZoomsOnlyForABarePress) {
    Play({Dummy("Imp", 0, 20)});
    const auto camera = world.Spawn<engine::VirtualCamera>(R"(
components:
  - VirtualCamera: {priority: -9}
  - VirtualCameraTargetSetter: {_lookAt: true}
  - VirtualCameraZoom: {_camera: ., _tweenParameters: {Duration: 0.1}})");

    Tap(kRight);
    const auto spell = PlayerAttackStateMachine::Instance()->ActiveSpell;
    EXPECT_EQ(camera->Follow(), Ref(spell->GetTransform()));
    EXPECT_EQ(camera->LookAt(), camera->Follow());

    // The order of the rows matters. The zoom does not answer to "-", so the first row reads the
    // resting 70 degrees after the tap; the press then goes to 40 and the release back to 70. The
    // tween lasts 0.1 seconds, well inside the 0.5 that are run.
    for (const auto& [event, degrees] :
         {std::pair{"-", 70.0f}, {"PointerDown", 40.0f}, {"PointerUp", 70.0f}}) {
        EventManager::Invoke(event);
        world.Run(0.5);
        EXPECT_FLOAT_EQ(camera->FieldOfView(), degrees) << event;
    }
}

TEST_F(SceneWiring, AChargeThatWasNeverActiveTakesItsRoutineAlong) {
    const auto charge = world.Spawn<PlayerAttackCharge>(
        "{active: false, components: [PlayerAttackCharge: {_powerCurve: [[0, 0], [9, 1]]}]}");
    charge->OnChargingStarted();
    // Counted after the charge has started, so its routine is included and the drop must be
    // exactly one.
    const int running = engine::RunningRoutineCount();

    engine::Destroy(charge->GetObject());
    world.RunFrames(3);

    EXPECT_EQ(engine::RunningRoutineCount(), running - 1);
}

}  // namespace
}  // namespace game
