/*
 * Follows a spell from the press on the screen through charge, launch and flight to the blast and
 * the damage it deals. The fixture's Play builds a fight from YAML entries for the enemies, input
 * goes in through InputQueue, and the tests read back raised events, the attack state machine and
 * the hits kept by each dummy's HitRecorder. Changes to a spell template are written before Play.
 * The attack state is reached through shared instances, so a test that needs one spell later keeps
 * its own reference to it. The last tests build a bare world for the explosion query and the tap
 * panel.
 */
#include <gmock/gmock.h>

#include "combat/damage/DamageParameters.h"
#include "engine/animation/Animator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/time/Time.h"
#include "game/FightFixture.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/attack/PlayerAttackStateMachine.h"
#include "game/explosions/DealDamageOnExplosion.h"
#include "game/explosions/ExplosionComponent.h"
#include "game/gloves/SpellCaster.h"
#include "game/input/TapPanel.h"
#include "game/spells/SpellController.h"
#include "game/spells/SpellLaunchers.h"
#include "game/spells/SpellMovement.h"
#include "game/tutorial/TutorialController.h"
#include "game/upgrades/UpgradeManager.h"
#include "shell/loop/Player.h"
#include "support/Allocations.h"
#include "support/DeviceRecorder.h"

namespace game {
namespace {

using engine::InputQueue;
using engine::Ref;
using engine::Vec3;
using foundation::EventManager;
using test::HitRecorder;
using testing::ElementsAre;

class Casting : public test::FightFixture {
protected:
    // Asks the state machine anew on each call, so the answer changes with the next cast and is
    // empty before the first one.
    static Ref<engine::Object> ActiveSpell() {
        return PlayerAttackStateMachine::Instance()->ActiveSpell;
    }

    /// Gives the right hand's first glove a spell with these further components.
    void ChangeSpell(std::string_view components) {
        // Both callers do this before Play, so the fight is built with the changed template. The
        // further components are added to a spell that still spawns the fire blast.
        world.Write("Templates/Spells/Fire",
                    fmt::format("template: Templates/Spells/Spell\ncomponents: [SpawnObjectAction: "
                                "{{_template: $Art/Blasts/Fire}}, {}]",
                                components));
    }
};

TEST_F(Casting, ATapChargesAndReleasesWithinItsFrameInAFixedOrder) {
    Play({Dummy("Imp", 0, 10)});
    const auto device = test::DeviceRecorder::Install();
    std::vector<std::string> spellAtEachFireMark;
    // Looks at the spell while the event is being raised, since the whole cast fits into one frame
    // and its steps could not be told apart afterwards.
    EventManager::Add("AttackStarted", [&] {
        spellAtEachFireMark.emplace_back(!ActiveSpell()              ? "none"
                                         : ActiveSpell()->IsActive() ? "flying"
                                                                     : "held");
    });

    InputQueue::Tap(At(kRight));
    world.RunFrames();
    EXPECT_THAT(events, ElementsAre("Recharging", "Recharged", "AttackStarted", "AttackStarted",
                                    "PointerHeld"));
    // The event comes twice in a cast. At the first mark no spell has been made yet, and at the
    // second it is already active.
    EXPECT_THAT(spellAtEachFireMark, ElementsAre("none", "flying"));
    EXPECT_THAT(device->Take(), ElementsAre("haptics: LightImpact", "haptics: MediumImpact",
                                            "haptics: MediumImpact"));

    ASSERT_TRUE(RunUntilRaised("AttackEnded"));
    EXPECT_TRUE(PlayerAttackStateMachine::Instance()->IsIn<IdleState>());
    const auto followed = world.Get<engine::StateDrivenCamera>("View").AnimatedTarget();
    // Once the right hand's attack has ended, the camera follows the left hand.
    EXPECT_THAT(followed->Label(), testing::HasSubstr("LeftHand"));

    spellAtEachFireMark.clear();
    Tap(kLeft);
    // Unlike in the first cast, the first mark already finds an active spell, so listeners cannot
    // take an empty one for granted.
    EXPECT_THAT(spellAtEachFireMark, ElementsAre("flying", "flying"));
}

TEST_F(Casting, TheNextTapCountsAfterAQuarterSecondThoughTheSpellStillFlies) {
    // The target stands 25 away to keep the first spell in the air for the whole test. The last
    // check confirms that no blast had freed the hands before the second cast.
    Play({Dummy("Imp", 0, 25)});
    Tap(kRight);
    world.Run(0.15);
    Tap(kLeft);
    EXPECT_EQ(Count("Recharging"), 1);
    world.Run(0.05);
    Tap(0.5f);
    EXPECT_EQ(Count("Recharging"), 1) << "the middle column belongs to neither half";
    // The same tap that was refused at 0.15 seconds is accepted now, and the tap in the middle in
    // between neither cast nor used up the turn.
    Tap(kLeft);
    EXPECT_EQ(Count("Recharging"), 2);
    EXPECT_EQ(Count("Exploded"), 0);
}

TEST_F(Casting, ARightFingerIsForgottenHoweverItsLiftIsMissed) {
    Play({Dummy("Imp", 0, 10)}, true);
    Tap(kLeft);
    EXPECT_EQ(Count("Recharging"), 0) << "the tutorial asks for the right half first";
    Tap(kRight);
    world.Run(0.3);
    Tap(kLeft);
    // One tap on each half completes the tutorial, and this is saved at once.
    EXPECT_EQ(TutorialController::Instance()->State(), TutorialStates::None);
    EXPECT_EQ(shell::SaveSystem::Load("Tutorial", 0), 1);

    // A second finger does not work the mouse, whose reader would cast in its place.
    InputQueue::TouchDown(9, At(0.5f));
    // The finger goes down, the first event interrupts the game, and the finger lifts before the
    // second event resumes it. The next round presses with the same finger id and must cast again,
    // which it could not if the missed lift had left the finger held. The dashes stand for a round
    // without an interruption, which checks the state the previous pair left behind.
    for (const auto& [pause, resume] :
         {std::pair{"StartMove", "StopMove"}, {"EndGame", "StartGame"}, {"-", "-"}}) {
        // Leaves time for the previous cast, so that a refused press can be blamed on a forgotten
        // lift and not on the pause between casts.
        world.Run(0.6);
        const int casts = Count("Recharging");
        InputQueue::TouchDown(1, At(kRight));
        world.RunFrames();
        EXPECT_EQ(Count("Recharging"), casts + 1) << "before " << pause;
        EventManager::Invoke(pause);
        InputQueue::TouchUp(1);
        world.RunFrames();
        EventManager::Invoke(resume);
    }
}

TEST_F(Casting, ABlockedTapOnlyChargesUntilTheGloveLetsItGo) {
    Play({Dummy("Imp", 0, 10)});
    PlayerAttackStateMachine::Instance()->AttackBlock = true;
    InputQueue::TouchDown(0, At(kRight));
    world.Run(0.15);
    EXPECT_TRUE(PlayerAttackStateMachine::Instance()->IsIn<ChargeState>());
    // The finger is still down and the test has not cleared the block, so the release comes from
    // the game itself within the second.
    ASSERT_TRUE(RunUntilRaised("AttackStarted", 1.0));
    EXPECT_EQ(Count("Tutorial_Ground_Hit"), 1);
    // The long charge shows on the spell, whose look is scaled beyond 1.2.
    EXPECT_GT(ActiveSpell()->GetTransform().Find("Look")->LocalScale().x, 1.2f);
}

TEST_F(Casting, ThreePressesThatCastNothingRaiseTheHoldHintOnce) {
    Play({Dummy("Imp", 0, 10)});
    world.Spawn("components: [HoldNotificationLogic]");
    // Presses that do lead to a cast must not count towards the hint, however many come in a row.
    for (int cast = 0; cast < 3; ++cast) {
        Tap(kRight);
        world.Run(0.3);
    }
    EXPECT_EQ(Count("TooManyTouches"), 0);
    world.Run(1.0);
    // Raising the event directly gives presses without a touch, so no cast follows them. Seven is
    // more than twice the three of the test's name, and the hint still comes once.
    for (int press = 0; press < 7; ++press) {
        EventManager::Invoke<engine::Vec2>("PointerDown", {});
    }
    EXPECT_EQ(Count("TooManyTouches"), 1);
}

TEST_F(Casting, AMouseDragTurnsThePlayerWithinLimitsWhileAnAreaSpellAllowsIt) {
    Play({""});
    // The drag starts in the middle column, which belongs to neither half. The frame after the
    // press fixes this starting point before the pointer moves.
    InputQueue::MouseMove(At(0.5f));
    InputQueue::MouseDown();
    world.RunFrames();
    // These three switches are set by hand in place of casting an area spell, and they let the
    // drag turn the player.
    TapPanel::Instance()->CanMove = true;
    PlayerAttackLogic::SetAttackCanMoved(true);
    shell::Player::Instance()->Joystick = true;
    InputQueue::MouseMove(At(1.0f));
    world.Run(1.5);
    // The pointer stays at the right edge for 1.5 seconds, and the turn stops at 30 degrees.
    EXPECT_NEAR(shell::Player::Instance()->GetTransform().EulerAngles().y, 30.0f, 0.5f);
    EXPECT_EQ(Count("StartCharging"), 1);

    InputQueue::MouseUp();
    world.RunFrames();
    // Lifting the button ends the area attack and takes back the permission that was set by hand
    // above.
    EXPECT_EQ(Count("EndAOE"), 1);
    EXPECT_FALSE(TapPanel::Instance()->CanMove);
}

TEST_F(Casting, ASpellFliesStraightWhateverThePlayerAndItsTargetDo) {
    Play({Dummy("Imp", 0, 25)});
    Tap(kRight);
    // Kept in a reference of its own, which turns empty when the object is destroyed. The check
    // near the end relies on that.
    const Ref<engine::Object> spell = ActiveSpell();
    Entity("Imp").GetTransform().SetPosition({8, 0, 25});
    engine::Scenes::Find("Player")->GetTransform().SetPosition({-5, 0, 0});
    world.Run(0.6);
    // The target has moved 8 to one side and the player 5 to the other, yet the spell keeps to its
    // line near x = 0. It covers about 19 in 0.6 seconds, so it flies at roughly 30 a second.
    EXPECT_NEAR(spell->GetTransform().Position().x, 0.0f, 0.6f);
    EXPECT_NEAR(spell->GetTransform().Position().z, 19.0f, 1.5f);

    ASSERT_TRUE(RunUntilRaised("Exploded")) << "at the end of its life at the latest";
    world.Run(1.0);
    EXPECT_FALSE(spell);
    EXPECT_EQ(Count("Exploded"), 1);
    EXPECT_TRUE(world.Get<HitRecorder>("Imp").damage.empty());
}

TEST_F(Casting, ASpellWithNoTargetExplodesOnceAndFreesTheHands) {
    Play({""});
    Tap(kRight);
    // With nobody to aim at, the blast has come by the time the tap returns, and the next attack
    // is allowed at once. The two seconds that follow must not bring a second blast.
    EXPECT_EQ(Count("Exploded"), 1);
    EXPECT_TRUE(PlayerAttackLogic::AttackAllowed());
    world.Run(2.0);
    EXPECT_EQ(Count("Exploded"), 1);
}

TEST_F(Casting, ADelayedSpellWaitsForAPressAndThenFliesOn) {
    // With a life time of 0 the spell does not burst while it waits, so the second without an
    // explosion below tests the wait itself.
    ChangeSpell("SpellDelayedLaunch: {_movement: .}, SpellController: {_lifeTime: 0}");
    Play({Dummy("Imp", 0, 10)});
    SpellCaster& caster = world.Get<SpellCaster>("RightFire");
    caster.PrepareSpell(1.0f, false);
    caster.EnableSpell();
    EXPECT_FALSE(RunUntilRaised("Exploded", 1.0));
    // A press in the middle column casts nothing new, so the explosion that follows belongs to the
    // waiting spell.
    Tap(0.5f);
    EXPECT_EQ(Count("HideControlNotification"), 1);
    EXPECT_TRUE(RunUntilRaised("Exploded", 1.0));
    EXPECT_FALSE(world.Get<HitRecorder>("Imp").damage.empty());
}

TEST_F(Casting, ADelayedSpellThatBurstWhileWaitingIsNotLaunchedAfterwards) {
    // The five seconds after the blast keep the spell object in the scene, so its position can
    // still be read once it has burst.
    ChangeSpell(
        "SpellDelayedLaunch: {_movement: .}, SpellController: {_lifeTime: 0, "
        "_lifeTimeAfterExplode: 5}");
    Play({Dummy("Imp", 0, 10)});
    SpellCaster& caster = world.Get<SpellCaster>("RightFire");
    caster.PrepareSpell(1.0f, false);
    caster.EnableSpell();
    world.RunFrames(2);
    const auto launchers = engine::Scenes::FindAllComponents<SpellDelayedLaunch>();
    // With exactly one launcher in the scene, its transform is sure to be the spell prepared
    // above.
    ASSERT_EQ(launchers.size(), 1u);
    const Ref<engine::Transform> spell = launchers[0]->GetTransform();
    spell->GetComponent<SpellController>()->InvokeExplosion();
    const Vec3 burst = spell->Position();

    // This press would send off a spell that still waits. One that has burst has to stay exactly
    // where it was.
    Tap(0.5f);
    world.Run(0.3);
    EXPECT_EQ(spell->Position(), burst);
}

TEST_F(Casting, ABlastFillsInItsRecordsForEachVictim) {
    // Beside and Ally stand equally far to either side of First, so distance cannot be the reason
    // that Ally is spared.
    Play({Dummy("First", 0, 10) + Dummy("Beside", 0.95f, 10) +
          "{name: Ally, template: Templates/Enemies/Hostage, position: [-0.95, 0, 10]}"});
    const int allyHealth = Entity("Ally").Health()->Current();
    Tap(kLeft);
    // Read before the blast, while the spell still knows its target.
    const Ref<engine::Transform> aimedAt = ActiveSpell()->GetComponent<SpellMovement>()->Target;
    // Setting the blast off at a chosen point makes the push predictable. From here to First at
    // (0, 0, 10) is (0, -1, 0.4), which normalizes to about (0, -0.93, 0.37). With 1.2 added
    // upwards the push is (0, 0.27, 0.37).
    const Vec3 center(0, 1, 9.6f);
    ActiveSpell()->GetTransform().SetPosition(center);
    ActiveSpell()->GetComponent<SpellController>()->InvokeExplosion();

    for (const char* name : {"First", "Beside"}) {
        SCOPED_TRACE(name);
        const HitRecorder& hits = world.Get<HitRecorder>(name);
        // One hit each, and it must be there before the parameters of the last hit are read, hence
        // the assertion that ends the test.
        ASSERT_THAT(hits.damage, ElementsAre(UpgradeManager::Instance()->GravityDamage()));
        using namespace combat;
        const Vec3 push =
            engine::Normalized(hits.GetTransform().Position() - center) + Vec3(0, 1.2f, 0);
        EXPECT_LT(glm::distance(FindParameter<RepulsionParameter>(hits.last)->Direction, push),
                  0.01f);
        EXPECT_LT(glm::distance(FindParameter<HitParameter>(hits.last)->Position, center), 0.01f);
        EXPECT_EQ(FindParameter<HandParameter>(hits.last)->Hand, HandType::Left);
        // The part to lift has to belong to the victim itself. First gets the very part the spell
        // was aimed at, and Beside gets one of its own, so the victims cannot share one record.
        const auto lifted = FindParameter<MagnetDamageParameter>(hits.last)->MagnetPart;
        EXPECT_TRUE(lifted->IsUnder(hits.GetTransform()));
        EXPECT_EQ(lifted == aimedAt, hits.Name() == "First");
    }
    EXPECT_EQ(Entity("Ally").Health()->Current(), allyHealth);
}

TEST_F(Casting, ADealerThatHasNotExplodedYetHitsAndPushesFromItself) {
    Play({Dummy("Imp", 3, 10)});
    const auto dealer = world.Spawn<DealDamageOnExplosion>(R"(
position: [3, 0, 6]
components: [DealDamageOnExplosion: {_damage: 7, _directionOffset: [0, 1, 0], Force: 2,
  _additionalParameters: [RepulsionParameter]}])");

    // Called directly, with no explosion before it, so the dealer's own position has to serve as
    // the origin.
    dealer->DealDamage(Entity("Imp"));

    const HitRecorder& hits = world.Get<HitRecorder>("Imp");
    ASSERT_THAT(hits.damage, ElementsAre(7));
    const auto* push = combat::FindParameter<combat::RepulsionParameter>(hits.last);
    // From the dealer at z 6 to the dummy at z 10 the direction is (0, 0, 1), and the offset makes
    // it (0, 1, 1). The force of 2 does not scale it.
    EXPECT_LT(glm::distance(push->Direction, Vec3(0, 1, 1)), 0.01f);
}

TEST_F(Casting, AnExplosionSetOffInsideAnotherLeavesTheOuterOnesHitsAlone) {
    // The z given serves as both place and damage, so the amount a dummy records tells which bomb
    // hit it. The component starts disabled, and the test sets it off with Boom.
    const auto bomb = [](std::string_view name, int z) {
        return fmt::format(
            "{{name: {}, position: [0, 1, {}], components: [ExplosionComponent: {{enabled: false, "
            "_targetLayers: Enemy}}, DealDamageOnExplosion: {{_damage: {}}}]}},",
            name, z, z);
    };
    Play({Dummy("A", -1, 10) + Dummy("B", 1, 10) + Dummy("C", -1, 20) + Dummy("D", 1, 20) +
          bomb("Outer", 10) + bomb("Inner", 20)});
    // The inner bomb goes off while the outer one is still dealing its hits. If the two shared
    // their list of victims, B could be missed or C and D struck by the wrong bomb.
    Entity("A").DamageTook.Add([&](int) { world.Get<ExplosionComponent>("Inner").Boom(); });
    world.Get<ExplosionComponent>("Outer").Boom();
    for (const auto& [name, damage] : {std::pair{"A", 10}, {"B", 10}, {"C", 20}, {"D", 20}}) {
        EXPECT_THAT(world.Get<HitRecorder>(name).damage, ElementsAre(damage)) << name;
    }
}

TEST_F(Casting, AHitSlowsTimeAndThePhysicsStepBriefly) {
    Play({Dummy("Imp", 0, 10)});
    Tap(kRight);
    ASSERT_TRUE(RunUntilRaised("Exploded"));
    world.RunFrames(3);
    EXPECT_LT(engine::Time::Scale(), 0.5f);
    // The physics step shrinks together with time: at a scale of 0.5 it would be 0.01. Both have
    // to return to their exact normal values, or later fights would run differently.
    EXPECT_FLOAT_EQ(engine::Time::FixedStep(), 0.02f * engine::Time::Scale());
    world.Run(0.3);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_EQ(engine::Time::FixedStep(), 0.02f);
}

TEST(Explosion, ReportsABodyOnceForEachColliderAndAllocatesNothing) {
    test::World world;
    const auto source = world.Spawn<engine::Transform>("components: [SphereCollider]");
    world.Spawn(R"(
position: [2, 0, 0]
components: [RigidBody: {kinematic: true}, SphereCollider]
children: [components: [BoxCollider]])");
    int reports = 0;
    // Made once and outside the lambda below, so that building the callback is not part of the
    // allocations measured.
    const Explosion::Callback count = [&](auto&, auto&, auto) { ++reports; };
    const auto boom = [&] {
        Explosion(3).Boom(*source, engine::LayerMask::Everything(), count, {});
    };
    boom();
    // The body has a sphere of its own and a box on its child, and each is reported. The source
    // has a collider too, which adds no report.
    EXPECT_EQ(reports, 2);

    // Counted from the second explosion on, so memory set up once by the first does not matter.
    const std::uint64_t allocations = test::AllocationCount();
    boom();
    EXPECT_EQ(test::AllocationCount(), allocations);
}

TEST(TapPanel, OnlyTheFirstHearsAStartThatComesBeforeItsFirstFrame) {
    test::World world;
    const auto first = world.Spawn<TapPanel>("components: [TapPanel]");
    world.Spawn("components: [TapPanel]");
    int starts = 0;
    EventManager::Add("EndAOE", [&] { ++starts; });

    // No frame has run yet, so the panels have to be ready for events as soon as they are spawned.
    // A single EndAOE shows that the second panel stays silent.
    EventManager::Invoke("StartGame");

    EXPECT_EQ(starts, 1);
    EXPECT_EQ(TapPanel::Instance(), first);
}

TEST(TapPanel, ClampsAnglesTheShortWayRound) {
    // Angles run from 0 to 360 while the limits may be negative, so 350 counts as -10 and is
    // returned unchanged. 300 is -60, which is below -30 and becomes 330. With the limits -10 and
    // 12, 340 is -20 and becomes 350.
    const struct {
        float current, min, max, clamped;
    } cases[] = {{10, -30, 30, 10},   {45, -30, 30, 30}, {350, -30, 30, 350},
                 {300, -30, 30, 330}, {20, -10, 12, 12}, {340, -10, 12, 350}};
    for (const auto& [current, min, max, clamped] : cases) {
        EXPECT_NEAR(TapPanel::ClampAngle(current, min, max), clamped, 1e-3f) << current;
    }
}

}  // namespace
}  // namespace game
