/*
 * Follows a level from kill to kill: the last death in an arena opens its gate, walks the player
 * to the next arena and, in the final one, wins. Further tests interrupt that walk with a loss, a
 * restart or a rebuilt level, and change an arena's enemy list while it is being counted. The
 * tests of barrels and loadouts use the same started level. The camera and tween tests need no
 * level and spawn their objects in a bare world.
 */
#include <set>

#include <gmock/gmock.h>

#include "combat/targeting/EnemiesLogic.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/time/TweenAnimation.h"
#include "game/FightFixture.h"
#include "game/arenas/Arena.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/feel/TweenAnimationSequence.h"
#include "game/feel/VirtualCameraSwitcher.h"
#include "game/levels/Barrel.h"
#include "game/levels/EnvironmentManager.h"
#include "meta/skins/SkinsManager.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/Player.h"

namespace game {
namespace {

using combat::ContinuousDamageType;
using foundation::EventManager;

class LevelFlow : public test::FightFixture {
protected:
    static float PlayerZ() { return shell::Player::Instance()->GetTransform().Position().z; }

    // The damage is far above the 500 health of a dummy, and it takes the normal route through
    // TryDealDamage, so whatever reacts to a death runs as in play.
    void Kill(std::string_view name) { Entity(name).TryDealDamage(9999, combat::Team::Player, {}); }
};

TEST_F(LevelFlow, AnArenasLastDeathOpensItsGateAndWalksThePlayerOnAndTheLastOneWins) {
    // Dummy ends its text with a comma, so the gate can simply be appended. It stands at z 18,
    // between the arenas at 0 and 26.
    Play({Dummy("Near", 0, 8) + Dummy("Far", 2, 12) +
              "{template: Levels/Pieces/Gate, position: [0, 0, 18], components: [ArenaGate: "
              "{reset: true}]}",
          Dummy("Last", 0, 10)});
    EXPECT_TRUE(world.Get<Arena>("A0").IsStarted());
    Kill("Near");
    // The first death only moves the target to the enemy that is left; EnemyEnded waits for the
    // last one.
    EXPECT_EQ(combat::EnemiesLogic::Instance()->Target->Name(), "Far");
    EXPECT_EQ(Count("EnemyEnded"), 0);

    Kill("Far");
    EXPECT_TRUE(world.Get<Arena>("A0").IsCompleted());
    // The steps after the last death are spread over time. At 0.9 s the gate no longer blocks, but
    // the next stage has not been set yet.
    world.Run(0.9);
    EXPECT_FALSE(world.Get<engine::Collider>("Gate").IsEnabled());
    EXPECT_EQ(Count("SetNextStage"), 0);
    world.Run(1.0);
    // At 1.9 s the player is on the way, and a tap must not start a spell. Attacks are allowed
    // again once StopMove has been raised.
    Tap(kRight);
    EXPECT_EQ(Count("Recharging"), 0) << "no casting on the way";

    ASSERT_TRUE(RunUntilRaised("StopMove", 8.0));
    EXPECT_NEAR(PlayerZ(), 26.0f, 0.5f);
    EXPECT_TRUE(world.Get<Arena>("A1").IsStarted());
    EXPECT_TRUE(PlayerAttackLogic::AttackAllowed());
    EXPECT_EQ(combat::EnemiesLogic::Instance()->Target->Name(), "Last");
    Kill("Last");
    EXPECT_EQ(Count("OnWin"), 1);
}

TEST_F(LevelFlow, AnEmptyEntryDoesNotKeepAnArenaGoing) {
    Play({Dummy("Imp", 0, 8)});
    // A null entry can never die, so counting it as an enemy would keep the arena from ever
    // completing.
    world.Get<Arena>("A0").AddEnemy(nullptr);
    world.Get<Arena>("A0").StartArena();
    Kill("Imp");
    EXPECT_EQ(Count("OnWin"), 1);
}

TEST_F(LevelFlow, AnEnemyAddedWhileTheArenaCountsItsOwnIsCountedToo) {
    Play({""});
    // The first count adds Late, once, while the listed two are still being walked: the
    // sanitizers see a list that changed under its walk.
    const std::string adder =
        "{name: Adder, components: [OnceAction: {_action: Send}], children: [{name: Send, "
        "components: [SendCallbackEventAction: {_onFire: [{on: ../.., call: Arena.AddEnemy, "
        "with: ../../Late}]}]}]}";
    world.Spawn(fmt::format(R"(
name: Extra
position: [0, 0, 40]
components:
  - Arena:
      _enemies: [First, Second]
      _events: {{onEnemyCountChange: [{{on: Adder, call: OnceAction.Fire}}]}}
children: [{}{}{}{}])",
                            Dummy("First", -2, 0), Dummy("Second", 0, 0), Dummy("Late", 2, 0),
                            adder));
    Kill("First");
    Kill("Second");
    // Late is missing from _enemies and enters only through the adder. Had it not been counted,
    // the second death would already have ended the arena.
    EXPECT_EQ(Count("EnemyEnded"), 0);
    Kill("Late");
    EXPECT_EQ(Count("EnemyEnded"), 1);
}

TEST_F(LevelFlow, APendingWalkIsDroppedByALossAndByANewLevel) {
    Play({Dummy("First", 0, 8), Dummy("Second", 0, 8)});
    for (const char* interruption : {"Fail", "Restart"}) {
        SCOPED_TRACE(interruption);
        Kill("First");
        // The interruption comes before the walk has begun, so the player must still stand at z 0
        // after 1.5 s.
        EventManager::Invoke(interruption);
        world.Run(1.5);
        EXPECT_EQ(PlayerZ(), 0.0f);

        EventManager::Invoke("Restart");
        // Two frames let the restarted level come up before "StartGame". The recorded hit on First
        // then shows that the enemy killed above is back.
        world.RunFrames(2);
        EventManager::Invoke("StartGame");
        Tap(kRight);
        EXPECT_TRUE(RunUntilRaised("Exploded"));
        EXPECT_FALSE(world.Get<test::HitRecorder>("First").damage.empty());
    }
}

TEST_F(LevelFlow, ALevelBuiltBeforeOrDuringAWalkIsPlayedFromItsStart) {
    Play({Dummy("First", 0, 8), Dummy("Second", 0, 8)});
    // The level is rebuilt once before the walk begins, 0.5 s after the kill, and once during it,
    // at 2 s.
    for (const double seconds : {0.5, 2.0}) {
        SCOPED_TRACE(seconds);
        Kill("First");
        world.Run(seconds);
        shell::LevelManager::Restart();  // As the console does it: no "StartGame" follows.
        world.Run(1.0);
        // A hard stop, because a tap from any other place would say nothing about the start of the
        // level.
        ASSERT_EQ(PlayerZ(), 0.0f);
        Tap(kRight);
        EXPECT_TRUE(RunUntilRaised("Exploded"));
    }
}

TEST_F(LevelFlow, BarrelsTakeTheElementsOfTheTwoGloves) {
    Play({Dummy("Imp", 0, 8) + "{template: Templates/Props/Barrel, position: [3, 0, 8]}"});
    meta::HandSkinService& left = meta::SkinsManager::LeftHandSkinService();
    meta::HandSkinService& right = meta::SkinsManager::RightHandSkinService();
    // Runs through every pair of three gloves: pair 5 gives the left hand index 1 and the right
    // hand index 2.
    for (int pair = 0; pair < 9; ++pair) {
        left.SetSelectedSkinIndex(pair / 3);
        right.SetSelectedSkinIndex(pair % 3);
        std::set<ContinuousDamageType> drawn;
        // The element is drawn at random, so twenty draws are gathered to see both. When the
        // gloves share an element the set has one member, and no third element may turn up.
        for (int draw = 0; draw < 20; ++draw) {
            EnvironmentManager::Instance()->Setup();
            drawn.insert(world.Get<Barrel>("Drum").Type);
        }
        EXPECT_EQ(drawn,
                  std::set({left.SelectedSkin()->GloveType, right.SelectedSkin()->GloveType}));
    }
}

TEST(CameraFeel, TheSwitcherHandsItsPriorityRoundTheList) {
    test::World world;
    const auto switcher = world.Spawn<VirtualCameraSwitcher>(R"(
components: [VirtualCameraSwitcher: {reset: true, _startCamera: A}]
children:
  - {name: A, components: [VirtualCamera: {priority: 11}]}
  - {name: B, components: [VirtualCamera]}
  - {name: C, components: [VirtualCamera]}
)");
    world.RunFrames();
    // The third step goes from C back to A, so the list wraps round. The shown camera holds the 11
    // that A started with.
    for (const char* shown : {"B", "C", "A"}) {
        switcher->SetNext();
        EXPECT_EQ(engine::VirtualCamera::ComputeAll()->Name(), shown);
        EXPECT_EQ(world.Get<engine::VirtualCamera>(shown).Priority(), 11);
    }
}

TEST(CameraFeel, ASequencePlaysItsTweensInTurn) {
    test::World world;
    const auto sequence = world.Spawn<TweenAnimationSequence>(R"(
components: [TweenAnimationSequence: {Animations: [A, B]}]
children:
  - {name: A, components: [TweenAnimation: {to: [1, 0, 0], duration: 0.5}]}
  - {name: B, components: [TweenAnimation: {to: [1, 0, 0], duration: 0.5}]}
)");
    sequence->PlayAll();
    // A runs for the first 0.5 s, so B has not moved at 0.4 s. At 1.1 s B has finished too, as the
    // two take 1.0 s together.
    world.Run(0.4);
    EXPECT_EQ(world.Get<engine::Transform>("B").Position().x, 0.0f);
    world.Run(0.7);
    EXPECT_EQ(world.Get<engine::Transform>("B").Position().x, 1.0f);

    sequence->PlayAll();
    sequence->PlayAll();
    EXPECT_EQ(world.Get<engine::TweenAnimation>("A").Completed.Size(), 1u)
        << "a replay leaves one link to the next tween, not one more each time";
}

}  // namespace
}  // namespace game
