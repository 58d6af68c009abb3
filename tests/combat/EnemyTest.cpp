/*
 * Lets enemies from the project's templates, and simpler ones built in place, chase, fight, fall
 * and die in a walled world with the real player. Named events such as StartGame, EndGame and
 * PrepareGame drive the fight, and the tests read the outcome from positions, animator states,
 * health and the events they hear. The second fixture checks how targets are chosen among enemies
 * enlisted by arena. Destruction and many reactions take effect only in a later frame, so the
 * tests run the world before they look.
 */
#include "combat/Battlefield.h"
#include "combat/enemies/AIConfig.h"
#include "combat/enemies/CombatBehavior.h"
#include "combat/enemies/EnemyAnimator.h"
#include "combat/physics/PhysicsEntityLocator.h"
#include "combat/physics/Ragdoll.h"
#include "combat/targeting/EnemiesLogic.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "shell/levels/LevelManager.h"
#include "support/Allocations.h"

namespace combat {
namespace {

using engine::Ref;
using engine::Vec3;
using foundation::EventManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// A floor with a wall across it: 6 m wide, 6 m in front of the player.
class EnemyTest : public Battlefield {
protected:
    EnemyTest() {
        world.Spawn(R"(
components: [NavSurface]
children:
  - {layer: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [40, 1, 40]}]}
  - {layer: Wall, position: [0, 1, 6], components: [BoxCollider: {size: [6, 2, 0.5]}]})");
    }

    // Searches inactive objects as well, since several tests ask for parts while they may be
    // switched off.
    template <class T>
    static Ref<T> PartOf(Ref<Damageable> entity) {
        return entity->GetComponentInChildren<T>(engine::Inactive::Include);
    }
    static Vec3 At(Ref<engine::Component> thing) { return thing->GetTransform().Position(); }
    // The height of the head tells whether a figure stands or lies, which the position of its root
    // would not show.
    static Vec3 HeadOf(Ref<Damageable> entity) {
        return At(entity->GetTransform().Find("Figure/Hips/Body/Head"));
    }
    static std::string_view StateOf(Ref<Damageable> entity) {
        return PartOf<engine::Animator>(entity)->StateName();
    }
};

TEST_F(EnemyTest, RunsRoundAWallAndHurtsThePlayerAtItsRate) {
    // Slightly off the middle of the wall, so the way round the +x side is the shorter one and the
    // test can expect that side.
    const Ref<Damageable> enemy = Place("Enemies/Melee", {0.5f, 0.0f, 10.0f});
    std::vector<double> hits;
    player->DamageTook.Add([&](int) { hits.push_back(engine::Time::Now()); });
    world.Run(3.0);
    EXPECT_THAT(At(enemy), IsNear(Vec3(0.5f, 0.0f, 10.0f), 0.05f)) << "it waits for the start";

    EventManager::Invoke("StartGame");
    ASSERT_TRUE(world.RunUntil([&] { return At(enemy).z < 6.0f; }, 6.0));
    // The wall ends at x = 3, and the extra 0.2 leaves room for the body that passes it.
    EXPECT_GT(At(enemy).x, 3.2f);
    EXPECT_EQ(StateOf(enemy), "Run");

    ASSERT_TRUE(world.RunUntil([&] { return hits.size() == 4; }, 12.0));
    // Four hits enclose three delays, so the average evens out the rounding to whole frames.
    EXPECT_NEAR((hits[3] - hits[0]) / 3, PartOf<CombatBehavior>(enemy)->Delay(), 0.02);
    EXPECT_EQ(StateOf(enemy), "Attack");
    EXPECT_GT(glm::length(At(enemy)), 3.2f) << "it stays where it can be seen whole";
    // The player stands at the origin, so the negated position is the direction towards it.
    EXPECT_LT(engine::Angle(enemy->GetTransform().Forward(), -At(enemy)), 3.0f);

    EventManager::Invoke("EndGame");
    world.Run(3.0);
    EXPECT_EQ(hits.size(), 4u);
    EXPECT_EQ(StateOf(enemy), "Idle");
}

TEST_F(EnemyTest, EveryKindCanKillThePlayerWhoIsWholeAgainForTheNextLevel) {
    Hear("Fail");
    for (const std::string kind : {"Melee", "Ranged", "Shielded", "Big"}) {
        const Ref<Damageable> enemy = Place("Enemies/" + kind, {0.0f, 0.0f, -8.0f});
        EventManager::Invoke("StartGame");
        EXPECT_TRUE(world.RunUntil([&] { return !player->IsAlive(); }, 90.0)) << kind;
        // Removed before the next round so that each kind has to win alone. PrepareGame then gives
        // the player full health again.
        engine::Destroy(enemy->GetObject());
        EventManager::Invoke("PrepareGame");
        world.RunFrames();
        EXPECT_EQ(HealthOf(player), player->Health()->Max());
    }
    // One failure for each of the four kinds, and no repeats while the player lies dead.
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(EnemyTest, ChaseNeedsItsTargetNearAndAllocatesNothingBetweenPlans) {
    // The player is 15 away, just beyond the search distance of 14. The long replanning time keeps
    // a new plan, which may allocate, out of the frames measured below.
    const auto enemy = world.Spawn<Damageable>(R"(
template: Templates/Enemies/Melee
position: [0, 0, -15]
overrides:
  Fight: {components: [AIFollowPlayer: {_searchDistance: 14, _recalulatePathTime: 100}]})");
    const Ref<AIFollowPlayer> chase = PartOf<AIFollowPlayer>(enemy);
    EventManager::Invoke("StartGame");
    world.Run(1.0);
    EXPECT_NEAR(At(enemy).z, -15.0f, 0.01f);

    // Now 13 away and within reach.
    player->GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
    chase->StartFollowing();
    chase->SetSpeed(2.0f);
    // Gives the enemy time to make its plan and gather speed before the count begins.
    world.Run(1.5);
    const float from = At(enemy).z;
    const std::uint64_t allocations = test::AllocationCount();
    world.RunFrames(120);
    EXPECT_EQ(test::AllocationCount(), allocations);
    // The 120 frames last 2 seconds, and at speed 2 that makes 4 units. The player is still far
    // enough ahead for the run not to end early.
    EXPECT_NEAR(At(enemy).z - from, 4.0f, 0.05f);

    chase->StopFollowing();
    world.Run(1.5);
    EXPECT_NEAR(At(enemy).z - from, 4.0f, 0.1f);
    EXPECT_EQ(StateOf(enemy), "Idle");
}

TEST_F(EnemyTest, AttackNeedsItsTargetWellInRangeAndReportsEachStreakOnce) {
    const Ref<Damageable> attacker = Ball(Team::Enemy, {9.0f, 0.9f, 0.0f}, R"(
  - SphereCollider: {trigger: true}
  - EnemyCombatAI:
      _onAttackStarted: [{call: CallRecorder.Say, with: "!"}]
      _onAttackEnded: [{call: CallRecorder.Say, with: "."}]
  - CloseCombatEnemy: {_damageable: ., _damage: 1, _rangeToAttack: 2})");
    const auto passesAt = [&](float gap) {
        // The gap is counted from the player's side, 0.4 from its centre.
        attacker->GetTransform().SetPosition({0.4f + gap, 0.9f, 0.0f});
        world.Run(1.0);
        return test::CallRecorder::Take();
    };
    world.Run(0.25);
    // A gap of 1.95 is inside the range of 2 and still brings no attack, while 1.85 does: a target
    // has to be in range with some margin.
    EXPECT_EQ(passesAt(1.95f), "");
    EXPECT_EQ(passesAt(1.85f), "!!");
    // Two attacks fit into the second before, each announced by "!" and each costing the player 1
    // health. The death ends them with a single "." and no attack may follow.
    attacker->TryDealDamage(99, Team::Player, {});
    EXPECT_EQ(passesAt(1.85f), ".");
    EXPECT_EQ(HealthOf(player), player->Health()->Max() - 2);
}

TEST_F(EnemyTest, KilledItFallsAsARagdollSinksAndIsRemoved) {
    const Ref<Damageable> enemy = Place("Enemies/Melee", {0.0f, 0.0f, -8.0f});
    const Ref<AIConfig> config = AIConfig::Instance();
    EventManager::Invoke("StartGame");
    world.Run(0.5);
    enemy->TryDealDamage(HealthOf(enemy) / 2, Team::Player, {});
    EXPECT_NEAR(world.Get<engine::Image>("Fill").FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(Enemy::All().size(), 1u);
    // Counted while the enemy lives, so that the empty list at the end shows that its physics
    // signed off.
    EXPECT_EQ(PhysicsEntityLocator::Instance()->Observers().size(), 1u);

    Hear("UpdateTarget");
    const Vec3 standing = HeadOf(enemy);
    enemy->RagdollDirection = {0.0f, 8.0f, -20.0f};
    enemy->TryDealDamage(999, Team::Player, {});
    // The hit on the corpse must not announce a second death, so just one UpdateTarget is heard.
    // The enemy leaves the list at once, long before its body is removed.
    enemy->TryDealDamage(999, Team::Player, {});
    EXPECT_THAT(heard, ElementsAre("UpdateTarget"));
    EXPECT_THAT(Enemy::All(), IsEmpty());

    // Stops shortly before the corpse starts to sink. The head must lie near the floor but not
    // below it, and must have been thrown along -z as the ragdoll direction asks.
    world.Run(config->CorpseTime() - 0.05f);
    const Vec3 lying = HeadOf(enemy);
    EXPECT_TRUE(lying.y > 0.0f && lying.y < 0.6f) << lying.y;
    EXPECT_LT(lying.z, standing.z - 0.8f);

    // This ends 0.05 seconds before the sinking does, so the tolerance covers the rest of the way.
    // The next 0.2 seconds pass the end, where the enemy has to be gone.
    world.Run(config->DisposeTime());
    EXPECT_THAT(HeadOf(enemy), IsNear(lying + engine::kUp * config->DisposeYPoint(), 0.1f));
    world.Run(0.2);
    EXPECT_FALSE(enemy);
    EXPECT_THAT(PhysicsEntityLocator::Instance()->Observers(), IsEmpty());
}

TEST_F(EnemyTest, RagdollSuspendsTheFightAndResetBringsTheEnemyBack) {
    const Ref<Damageable> enemy = Place("Enemies/Ranged", {0.0f, 0.0f, -8.0f});
    const Ref<Ragdoll> ragdoll = PartOf<Ragdoll>(enemy);
    const Vec3 standing = HeadOf(enemy);
    EventManager::Invoke("StartGame");
    // The mass is given for the whole figure and shared among its bodies, and 2 of the 22 are
    // expected at the centre.
    ragdoll->SetMass(22.0f);
    ragdoll->SetIsActive(true);
    ragdoll->CenterBody()->SetVelocity({10.0f, 0.0f, 0.0f});
    // Far longer than the enemy needs to fall, with the fight already started: while it lies
    // there, the player must lose nothing.
    world.Run(4.0);
    EXPECT_FLOAT_EQ(ragdoll->CenterBody()->Mass(), 2.0f);
    EXPECT_LT(HeadOf(enemy).y, 0.6f);
    EXPECT_EQ(HealthOf(player), player->Health()->Max());

    ragdoll->Reset();
    EXPECT_THAT(HeadOf(enemy), IsNear(standing, 0.05f));
    EXPECT_FALSE(PartOf<EntityPhysics>(enemy)->Colliders[0]->IsEnabled());
    int hits = 0;
    player->DamageTook.Add([&](int) { ++hits; });
    // Exactly one hit in one and a half delays shows that the fight goes on, and that attacks
    // missed while lying down are not made up for.
    world.Run(PartOf<CombatBehavior>(enemy)->Delay() * 1.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_THAT(HeadOf(enemy), IsNear(standing, 0.3f));
}

TEST_F(EnemyTest, FallPlaysUntilTheEnemyIsDown) {
    const Ref<Damageable> enemy = Place("Enemies/Melee", {0.0f, 4.0f, -8.0f});
    PartOf<EnemyAnimator>(enemy)->OnFall();
    // A free fall from height 4 takes about 0.9 seconds, so at 0.6 the enemy is still in the air
    // and at 1.8 it has landed.
    world.Run(0.6);
    EXPECT_EQ(StateOf(enemy), "Falling");
    world.Run(1.2);
    EXPECT_EQ(StateOf(enemy), "Idle");
}

TEST_F(EnemyTest, EnablingAGroupSwitchesItsCollidersOff) {
    const auto group = PartOf<EntityPhysics>(
        Ball(Team::Neitral, {0.0f, 5.0f, 0.0f}, "  - EntityPhysics: {reset: true}"));
    // In this order: whether the body is kinematic, whether it uses gravity, and whether the
    // collider is on. The collider goes opposite to the body, being off while the body moves
    // freely.
    const auto state = [&] {
        return std::array{group->Bodies[0]->IsKinematic(), group->Bodies[0]->UsesGravity(),
                          group->Colliders[0]->IsEnabled()};
    };
    group->Enable();
    EXPECT_THAT(state(), ElementsAre(false, true, false));
    group->Disable();
    EXPECT_THAT(state(), ElementsAre(true, false, true));
}

TEST_F(EnemyTest, TowerLosesShowsItsSkillLaterAndIsRemovedOnRequest) {
    const Ref<Damageable> tower = Ball(Team::Enemy, {0.0f, 5.0f, 0.0f}, R"(
  - Enemy
  - Animator: {controller: {states: {Stand: {}, Lose: {}}}}
  - EnemyTowerAnimator
  - SkillVFX: {_enemy: ., _vfx: Skill}
children: [{name: Skill}])");
    const Ref<AIConfig> config = AIConfig::Instance();
    world.RunFrames();
    // The animator rests until the tower loses, and the state checked below shows that the death
    // wakes it.
    EXPECT_FALSE(PartOf<engine::Animator>(tower)->IsEnabled());

    tower->GetComponent<Enemy>()->Death(true);
    // The checks sit 0.05 seconds before and after the delay, so the effect may come neither early
    // nor late.
    world.Run(config->StartSkillVFXDelay() - 0.05f);
    EXPECT_EQ(StateOf(tower), "Lose");
    EXPECT_FALSE(engine::Scenes::Find("Skill"));
    world.Run(0.1);
    EXPECT_TRUE(engine::Scenes::Find("Skill"));
    world.Run(config->CorpseTime());
    // The skill is a child of the tower, so it disappears together with it.
    EXPECT_FALSE(engine::Scenes::Find("Skill"));
}

TEST_F(EnemyTest, SwitchedOffAndOnItListensOnceAndItsCorpseIsNotListedAgain) {
    const Ref<Damageable> entity = Ball(Team::Enemy, {0.0f, 5.0f, 0.0f}, "  - Enemy");
    const Ref<Enemy> enemy = entity->GetComponent<Enemy>();
    const auto switchOffAndOn = [&] {
        enemy->SetEnabled(false);
        enemy->SetEnabled(true);
    };
    // Taken as the reference: if disabling did not unsubscribe, enabling again would add a second
    // listener.
    const std::size_t listeners = entity->Health()->HealthChanged.Size();
    switchOffAndOn();
    EXPECT_EQ(entity->Health()->HealthChanged.Size(), listeners);
    EXPECT_EQ(Enemy::All().size(), 1u);

    entity->TryDealDamage(99, Team::Player, {});
    // Enabling normally puts an enemy on the list, which must not happen to a dead one.
    switchOffAndOn();
    EXPECT_THAT(Enemy::All(), IsEmpty());
}

TEST_F(EnemyTest, WatcherFacesTheNearestLivingMemberOfItsTeam) {
    const Ref<Damageable> near = Ball(Team::Enemy, {13.0f, 5.0f, 0.0f});
    // The watcher sits 6 along z from its parent, at (10, 5, 0). The other ball is 3 away along +x
    // and its own parent 6 away along -z, so it looks right first and turns back once the nearer
    // one is dead.
    Ball(Team::Enemy, {10.0f, 5.0f, -6.0f}, R"(
children: [{name: Watcher, position: [0, 0, 6], components: [LookAtNearestEnemy: {_damagable: ..}]}])");
    const engine::Transform& watcher = world.Get<engine::Transform>("Watcher");
    world.RunFrames();
    EXPECT_THAT(watcher.Forward(), IsNear(engine::kRight, 0.01f));
    near->TryDealDamage(99, Team::Player, {});
    world.RunFrames();
    EXPECT_THAT(watcher.Forward(), IsNear(engine::kBack, 0.01f));
}

TEST_F(EnemyTest, HunterKillsTheHostageWhichFailsTheLevel) {
    const Ref<Damageable> hostage = Place("Enemies/Hostage", {10.0f, 0.0f, -10.0f});
    // The hunter starts about 7 from the hostage and about 21 from the player. The chase and the
    // attack each have a target setting, so both are redirected.
    world.Spawn(R"(
template: Templates/Enemies/Melee
position: [15, 0, -15]
overrides:
  Fight:
    components:
      - AIFollowPlayer: {_target: NearestEnemy}
      - CloseCombatEnemy: {_target: NearestEnemy})");
    Hear("Fail");
    EventManager::Invoke("StartGame");
    ASSERT_TRUE(world.RunUntil([&] { return !hostage->IsAlive(); }, 30.0));
    // Time enough for a second failure to show, if one hostage could cause more than one.
    world.Run(3.0);
    EXPECT_THAT(heard, ElementsAre("Fail"));
    EXPECT_EQ(HealthOf(player), player->Health()->Max());
}

TEST_F(EnemyTest, HostageIsFreedOnceNoLivingEnemyIsNear) {
    const Ref<Damageable> hostage = Place("Enemies/Hostage", {10.0f, 0.0f, -10.0f});
    const Ref<Damageable> guard = Ball(Team::Enemy, {13.0f, 1.0f, -10.0f});
    // An enemy 40 away does not keep the hostage tied: only the guard, 3 away, matters.
    Ball(Team::Enemy, {10.0f, 1.0f, 30.0f});
    world.Run(1.0);
    EXPECT_EQ(StateOf(hostage), "Tied");
    guard->TryDealDamage(99, Team::Player, {});
    world.Run(0.3);
    EXPECT_EQ(StateOf(hostage), "Cheer");
}

// Gives each test a registry of enemies and shortcuts to enlist a ball in an arena and to ask for
// the closest target.
class TargetingTest : public Battlefield {
protected:
    Ref<Damageable> Enlist(const std::string& arena, float x) {
        const Ref<Damageable> enemy = Ball(Team::Enemy, {x, 0.0f, 0.0f});
        logic->Register(enemy, arena);
        return enemy;
    }

    Ref<Damageable> Closest() {
        const Ref<engine::Transform> target = logic->FindClosest();
        return target ? target->GetComponent<Damageable>() : nullptr;
    }

    // Created after the base fixture has built the world and the player, as base classes are
    // initialized first.
    Ref<EnemiesLogic> logic = world.Spawn<EnemiesLogic>("components: [EnemiesLogic]");
};

TEST_F(TargetingTest, ChoosesTheNearestOfTheFirstArenaAndReportsItsEnd) {
    const Ref<Damageable> far = Enlist("A", 9.0f);
    // Nearer than all of arena A, yet it has to wait, because A was enlisted first.
    const Ref<Damageable> ahead = Enlist("B", 3.0f);
    const Ref<Damageable> earlier = Enlist("A", 6.0f);
    const Ref<Damageable> later = Enlist("A", -6.0f);
    Hear("StartMove");
    Hear("UpdateTarget");

    // Two enemies are equally far at 6, and the one enlisted earlier wins. Each death brings an
    // UpdateTarget, and the death that empties the arena puts a StartMove before it.
    for (const Ref<Damageable>& expected : {earlier, later, far}) {
        ASSERT_EQ(Closest(), expected);
        expected->TryDealDamage(99, Team::Player, {});
    }
    EXPECT_THAT(heard, ElementsAre("UpdateTarget", "UpdateTarget", "StartMove", "UpdateTarget"));
    // The choice does not move on to arena B by itself: that takes the removal of A below.
    // Meanwhile Target keeps the last enemy chosen.
    EXPECT_FALSE(Closest());
    EXPECT_EQ(logic->Target.Get(), &far->GetTransform());

    logic->Arenas.erase(logic->Arenas.begin());
    // This enemy would be the closest at 1, so finding the one at 3 shows that a destroyed enemy
    // no longer counts.
    engine::DestroyNow(Enlist("B", 1.0f)->GetObject());
    EXPECT_EQ(Closest(), ahead);
    logic->Arenas.clear();
    EXPECT_FALSE(Closest());
}

TEST_F(TargetingTest, ALevelsEnemiesLeaveWithIt) {
    Enlist("Old", 3.0f);
    shell::LevelManager::LevelLoaded->Invoke();
    Enlist("A", 4.0f);  // A reinforcement in mid-level.
    world.RunFrames();

    // Enlisted in the same frame as the level load that follows, so it belongs to the new level
    // and stays. The reinforcement is nearer but a frame older, so it goes with the old level.
    const Ref<Damageable> fresh = Enlist("A", 9.0f);
    shell::LevelManager::LevelLoaded->Invoke();
    EXPECT_THAT(logic->Arenas, ElementsAre("A"));
    EXPECT_EQ(Closest(), fresh);
    // All three enlisted so far are still in this collection: the level change shows in the arenas
    // and in the choice.
    EXPECT_EQ(logic->Enemies.size(), 3u);

    for (const char* end : {"OnWin", "OnFail"}) {
        // Enlisted anew in each round, so that there is an arena for the second event to clear as
        // well.
        Enlist("B", 5.0f);
        EventManager::Invoke(end);
        EXPECT_THAT(logic->Arenas, IsEmpty());
    }
}

TEST_F(TargetingTest, ASecondRegistryRemovesOnlyItself) {
    const Ref<engine::Object> twin = world.Spawn("components: [EnemiesLogic]");
    world.RunFrames();
    // The newcomer has to give way without taking the registered instance down with it.
    EXPECT_FALSE(twin);
    EXPECT_EQ(EnemiesLogic::Instance(), logic);
}

}  // namespace
}  // namespace combat
