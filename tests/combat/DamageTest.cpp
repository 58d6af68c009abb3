/*
 * Checks how hits, healing, kills and team changes act on a Damageable, and in which order its
 * listeners and effects hear of them. Many tests let those listeners write into one recorder and
 * compare the collected text, so a single string shows order, count and values together. Each take
 * starts the text afresh, so an expectation covers just what happened since the one before. Other
 * tests run the world for simulated time to reach delayed deaths, collisions, and the return of
 * pooled blood.
 */
#include <climits>

#include "combat/Battlefield.h"
#include "combat/damage/DamageCollider.h"
#include "combat/damage/DamageReceiver.h"
#include "combat/damage/DamageableKiller.h"
#include "combat/health/HealthLocator.h"
#include "combat/health/HealthPresenter.h"
#include "combat/health/HealthViewRoot.h"
#include "combat/reactions/BloodEmitor.h"
#include "combat/reactions/PushEffects.h"
#include "meta/economy/Currency.h"
#include "shell/levels/LevelManager.h"

namespace combat {
namespace {

using engine::Ref;
using engine::Vec3;
using test::CallRecorder;
using testing::ElementsAre;
using testing::IsEmpty;

/// Says "(count>health)" for each hit, and keeps the last one's records.
class Witness : public DamageEffect {
public:
    // The count is the full value of the hit and not the health it took: a hit of 50 on 6 health
    // reads "(50>0)". Copying the list keeps its shared records alive after the hit, so a test can
    // look at them later.
    void OnDamageTook(int count, Team, int health, const DamageParameterList& parameters) override {
        GetComponent<CallRecorder>()->Say(fmt::format("({}>{})", count, health));
        records = parameters;
    }

    DamageParameterList records;
};

class DamageTest : public Battlefield {
protected:
    // Twenty units from the player at the origin, so that bodies placed here or at the opposite
    // point do not touch it.
    static constexpr Vec3 kAway{0.0f, 0.0f, 20.0f};

    // This registration replaces the default one of the base class, so CallRecorder has to be
    // added again beside Witness.
    DamageTest()
        : Battlefield([](engine::Registry& registry) { registry.Add<CallRecorder, Witness>(); }) {}

    /// An enemy that says all that happens to it, and is worth 5 coins.
    Ref<Damageable> Talker() {
        // Called for its side effect: it writes the Ball template that the next spawn refers to.
        // The ball itself is left on the far side, out of the way.
        Ball(Team::Neitral, -kAway);
        // The witness is disabled and still expected to speak, so effects hear of hits whether
        // they are enabled or not.
        const auto entity = world.Spawn<Damageable>(R"(
template: Ball
components:
  - Witness: {enabled: false}
  - Damageable:
      Team: Enemy
      _currency: $Currencies/Coins
      _reward: 5
      _events:
        OnTakeDamage: [{call: CallRecorder.Say, with: " hurt"}]
        OnDead: [{call: CallRecorder.Say, with: " dead"}])");
        const auto recorder = entity->GetComponent<CallRecorder>();
        // The loss is shown negated, so losing 4 health reads "-4".
        entity->DamageTook.Add([recorder](int loss) { recorder->Show(-loss); });
        entity->Died.Add([recorder](Damageable&) { recorder->Say(" died"); });
        return entity;
    }

    static int Coins() { return engine::Assets::Load<meta::Currency>("Currencies/Coins")->Count(); }

    static std::vector<Ref<engine::Object>> Blood() {
        return engine::Scenes::FindAllWithTag("Blood");
    }
};

TEST_F(DamageTest, OnlyOtherTeamsAndNeitralHurt) {
    using enum Team;
    for (const Team own : {Player, Enemy, Neitral}) {
        for (const Team source : {Player, Enemy, Neitral}) {
            const Ref<Damageable> entity = Ball(own);
            entity->TryDealDamage(3, source, {});
            // Three points off 10 leave 7. An enemy hit by an enemy keeps 10, but Neitral hurts
            // even its own kind.
            EXPECT_EQ(HealthOf(entity), own != source || source == Neitral ? 7 : 10);
        }
    }
}

TEST_F(DamageTest, ReactionsRunLastAndAlsoForNothingAndOnTheDead) {
    const Ref<Damageable> entity = Talker();
    const int coins = Coins();
    // The hit of 50 finds 6 health left: the listener hears a loss of 6, then come the hurt, the
    // death, and last the witness with the full 50. A hit of 0 and a hit on the dead reach the
    // witness alone.
    const std::pair<int, const char*> hits[] = {
        {0, "(0>10)"}, {4, "-4 hurt(4>6)"}, {50, "-6 hurt dead died(50>0)"}, {1, "(1>0)"}};
    for (const auto& [value, said] : hits) {
        entity->TryDealDamage(value, Team::Player, {});
        EXPECT_EQ(CallRecorder::Take(), said);
    }
    // One reward for one death, although another hit landed afterwards.
    EXPECT_EQ(Coins(), coins + 5);
    // The template freezes the rotation, and death has to release it.
    EXPECT_EQ(entity->GetComponent<engine::RigidBody>()->Constraints(),
              engine::BodyConstraints::None);
}

TEST_F(DamageTest, DeathRewardStopsAtTheLargestCount) {
    const auto coins = engine::Assets::Load<meta::Currency>("Currencies/Coins");
    // Only 2 below the largest int, so adding the reward of 5 would overflow if the sum were not
    // capped.
    coins->SetCount(INT_MAX - 2);
    Talker()->TryDealDamage(99, Team::Player, {});
    EXPECT_EQ(coins->Count(), INT_MAX);
}

TEST_F(DamageTest, DelayedDeathComesOnceHoweverManyHitsLandMeanwhile) {
    const int coins = Coins();
    const Ref<Damageable> entity = Talker();
    // The health drops to 0 at once, but the death is due a second later. The hit at 0.5 must not
    // postpone it: at 0.95 the entity still lives, and the long run passes 1.5 as well, where a
    // second death would show.
    entity->TryDealDamage(10, Team::Player, true, 1.0f, {});
    world.Run(0.5);
    entity->TryDealDamage(1, Team::Player, true, 1.0f, {});
    world.Run(0.45);
    EXPECT_TRUE(entity->IsAlive());
    world.Run(2.0);
    EXPECT_EQ(CallRecorder::Take(), "-10(10>0)0(1>0) dead died");

    const Ref<Damageable> overtaken = Talker();
    // The ordinary hit overtakes the pending death and kills at once. When the delay then runs
    // out, nothing more may be paid: two entities at 5 coins make 10.
    overtaken->TryKill(1.0f);
    overtaken->TryDealDamage(1, Team::Player, {});
    EXPECT_FALSE(overtaken->IsAlive());
    world.Run(2.0);
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(DamageTest, OnlyForceKillsTheImmortalAndResetHealthCallsOffADeath) {
    const Ref<Damageable> entity = Talker();
    entity->SetImmortal(true);
    entity->TryDealDamage(3, Team::Neitral, {});
    EXPECT_FALSE(entity->TryKill(0.0f));
    // An immortal turns the hit away before anyone hears of it: not even the witness, which does
    // report hits of 0, says a word.
    EXPECT_EQ(CallRecorder::Take(), "");

    // The death takes effect only in a later frame, which leaves time for the reset to call it
    // off. Two frames pass so that a death still pending would show.
    entity->ForceKill();
    entity->ResetHealth();
    world.RunFrames(2);
    EXPECT_TRUE(entity->IsAlive());

    entity->ForceKill();
    EXPECT_TRUE(entity->IsAlive());
    world.RunFrames(2);
    EXPECT_FALSE(entity->IsAlive());
    EXPECT_TRUE(entity->IsImmortal);
}

TEST_F(DamageTest, HealingComesFromTheOwnTeamSaturatesAndDoesNotRevive) {
    const Ref<Damageable> entity = Ball(Team::Enemy);
    entity->TryDealDamage(INT_MAX, Team::Player, {});
    // Healing from Neitral is refused even though its hits do hurt.
    entity->Heal(3, Team::Neitral);
    EXPECT_EQ(HealthOf(entity), 0);
    entity->Heal(3, Team::Enemy);
    EXPECT_EQ(HealthOf(entity), 3);
    // Adding this to the 3 health would overflow, so the sum has to stop at the maximum of 10.
    // Full health alone does not make the entity alive again.
    entity->Heal(INT_MAX, Team::Enemy);
    EXPECT_EQ(HealthOf(entity), 10);
    EXPECT_FALSE(entity->IsAlive());

    // INT_MIN has no positive counterpart in an int, which makes it the hardest value to turn into
    // healing.
    entity->TryDealDamage(INT_MIN, Team::Player, {});
    EXPECT_EQ(HealthOf(entity), 10) << "a negative hit heals, and saturates too";
}

TEST_F(DamageTest, TeamsListTheirEnabledMembersOnce) {
    EXPECT_THAT(Damageable::GetAll(Team::Enemy), IsEmpty());
    const Ref<Damageable> enemy = Ball(Team::Enemy);
    const Ref<Damageable> turncoat = Ball(Team::Neitral);
    turncoat->ChangeTeam(Team::Player);
    EXPECT_THAT(Damageable::GetAll(Team::Neitral), IsEmpty());
    // Asked with Neitral, the call lists the members of both other teams: first Player, in the
    // order they joined, then Enemy.
    EXPECT_THAT(Damageable::GetAllEnemiesOfTeam(Team::Neitral),
                ElementsAre(player, turncoat, enemy));

    turncoat->SetEnabled(false);
    // Changed while disabled, the entity must join its new list when it is enabled and not a
    // second time. Asked with Enemy, the call lists that team's own members, with the returning
    // one last.
    turncoat->ChangeTeam(Team::Enemy);
    turncoat->SetEnabled(true);
    EXPECT_THAT(Damageable::GetAllEnemiesOfTeam(Team::Enemy), ElementsAre(enemy, turncoat));
    EXPECT_THROW(Damageable::GetAllEnemiesOfTeam(static_cast<Team>(3)), std::out_of_range);
}

TEST_F(DamageTest, ShieldCostsOnePointAndThenTurnsHitsAway) {
    const Ref<Damageable> guard = Place("Enemies/Shielded", kAway);
    const auto shielded = [] { return static_cast<bool>(engine::Scenes::Find("Bubble")); };
    const int full = HealthOf(guard);
    EXPECT_FALSE(shielded());

    // The list starts with an empty entry, which the killer has to skip to reach the guard.
    const auto killer = world.Spawn<DamageableKiller>(R"(
components: [DamageableKiller: {_damagablesToKill: [null, Guard]}]
children: [{name: Guard, template: Templates/Enemies/Shielded}])");
    // The first call costs one point and raises the shield, and the second is turned away by it.
    // Once the shield has run out, the next call costs a point again.
    killer->Kill();
    killer->Kill();
    EXPECT_EQ(HealthOf(killer->GetComponentInChildren<Damageable>()), full - 1);
    EXPECT_TRUE(shielded());
    ASSERT_TRUE(world.RunUntil([&] { return !shielded(); }, 2.0));
    killer->Kill();
    EXPECT_EQ(HealthOf(killer->GetComponentInChildren<Damageable>()), full - 2);

    // A newly loaded level takes down a shield that has not run out yet.
    shell::LevelManager::LevelLoaded->Invoke();
    EXPECT_FALSE(shielded());

    // Even a hit of 0 costs the point, so the price of raising the shield does not depend on the
    // damage.
    guard->TryDealDamage(0, Team::Player, {});
    EXPECT_EQ(HealthOf(guard), full - 1);
    guard->GetObject().SetActive(false);
    guard->GetObject().SetActive(true);
    EXPECT_FALSE(shielded()) << "a shield cut short by deactivation is gone";
    guard->TryDealDamage(0, Team::Player, {});
    EXPECT_EQ(HealthOf(guard), full - 2);
    // A kill is not held up by the shield, even directly after a hit that raises it.
    guard->TryKill(0.0f);
    EXPECT_EQ(HealthOf(guard), 0);
}

TEST_F(DamageTest, BodyMeasuresToTheNearestBoxOfItsSolidColliders) {
    const auto body = world.Spawn<DamageReceiver>(R"(
components: [DamageableBody: {reset: true}]
children:
  - {position: [5, 0, 0], components: [SphereCollider]}
  - {position: [3, 3, 0], components: [SphereCollider]}
  - {position: [1, 0, 0], components: [SphereCollider: {trigger: true}]})");
    // The sphere at (3, 3, 0) has radius 0.5, so the near corner of its box is (2.5, 2.5, 0),
    // about 3.5 away. The sphere at x = 5 begins at 4.5, and the trigger at x = 1 would be nearest
    // but is not solid. The round surface would give about 2.65 on each axis, outside the
    // tolerance.
    EXPECT_THAT(body->ClosestPosition(engine::kZero), IsNear(Vec3(2.5f, 2.5f, 0.0f), 0.05f));
}

TEST_F(DamageTest, DamageColliderAimsItsRecordsAtWhatItMeets) {
    const Ref<Damageable> victim = Ball(Team::Enemy, kAway, "  - Witness");
    const auto trap = world.Spawn<DamageCollider>(R"(
position: [0.6, 0, 20]
components:
  - SphereCollider: {trigger: true}
  - DamageCollider:
      DamageCount: 2
      Force: 7
      _destroyAfterCollide: true
      _additionalParameters:
        - null
        - {type: RepulsionParameter, Direction: [0, 1, 0], Power: 1}
        - {type: ContinuousDamageParameter, Damage: 3, Type: Ice})");
    // This one overlaps the victim too but is disabled, so the loss must be the trap's 2 points
    // alone.
    world.Spawn(
        "{position: [0, 0, 20], components: [SphereCollider: {trigger: true}, "
        "DamageCollider: {enabled: false}]}");
    // A reference to the witness's own list, so after the second hit below it shows the records of
    // that one.
    const DamageParameterList& records = victim->GetComponent<Witness>()->records;

    world.Run(0.1);
    EXPECT_EQ(HealthOf(victim), 8);
    EXPECT_FALSE(trap);
    // The trap stands on the +x side, so its force of 7 pushes the victim towards -x. The
    // repulsion record takes over this aim and strength in place of its configured upward
    // direction and power of 1.
    EXPECT_THAT(victim->RagdollDirection, IsNear(Vec3(-7.0f, 0.0f, 0.0f), 1e-3f));
    ASSERT_EQ(records.size(), 3u);
    const RepulsionParameter& push = *FindParameter<RepulsionParameter>(records);
    EXPECT_THAT(push.Direction * push.Power, IsNear(victim->RagdollDirection, 1e-3f));
    EXPECT_TRUE(push.FallInRagdoll);

    // The struck part is filled in for the victim, but the record handed to the dealer must stay
    // without it, since the dealer may use it for other targets.
    const auto shared = std::make_shared<ContinuousDamageParameter>();
    const auto dealer = world.Spawn<DamageCollider>("components: [DamageCollider]");
    dealer->Init(1, {shared});
    dealer->DealDamage(victim, victim->GetTransform());
    EXPECT_TRUE(FindParameter<ContinuousDamageParameter>(records)->DamageablePart);
    EXPECT_FALSE(shared->DamageablePart);
}

TEST_F(DamageTest, GroupColliderHitsAllInsideWheneverOneEnters) {
    world.Spawn(
        "{position: [0, 0, 20], components: [SphereCollider: {trigger: true, radius: 6}, "
        "GroupDamageCollider]}");
    const auto enter = [&](float x) {
        const Ref<Damageable> entity = Ball(Team::Enemy, {x, 0.0f, 20.0f});
        world.Run(0.1);
        return entity;
    };
    // Each arrival costs everyone inside one point. The first ball is there for four arrivals and
    // ends at 6. The second meets its own and the third, which leaves 8, and is gone before the
    // last, which ends at 9. The destroyed third ball must drop out of the group without harm.
    const Ref<Damageable> stays = enter(-4.0f);
    const Ref<Damageable> leaves = enter(-2.0f);
    engine::Destroy(enter(0.0f)->GetObject());
    leaves->GetTransform().SetPosition(-kAway);
    world.Run(0.1);
    const Ref<Damageable> last = enter(2.0f);
    EXPECT_THAT((std::array{HealthOf(stays), HealthOf(leaves), HealthOf(last)}),
                ElementsAre(6, 8, 9));
}

TEST_F(DamageTest, FirstPushSlidesOrShovesTheBody) {
    // A frame of 0.02 seconds makes the expected speeds below easy to work out.
    world.SetFrameRate(50);
    const Ref<Damageable> slider = Ball(Team::Enemy, kAway, "  - RepulsionDamageableEffect");
    const Ref<Damageable> shoved =
        Ball(Team::Enemy, -kAway, "  - PushRigidbodyDamageEffect: {_rigidbody: .}");
    // Only the first push may count: the second would show as speed along z.
    const DamageParameterList pushes{std::make_shared<RepulsionParameter>(Vec3(1, 1, 0), 10.0f),
                                     std::make_shared<RepulsionParameter>(Vec3(0, 0, 1), 99.0f)};
    slider->TryDealDamage(0, Team::Player, pushes);
    shoved->TryDealDamage(0, Team::Player, pushes);
    world.RunFrames(2);
    // The upward part is dropped and the sliding speed of 10 loses 2 percent in each of two
    // frames: 10 * 0.98 * 0.98 = 9.604.
    EXPECT_THAT(slider->GetComponent<engine::RigidBody>()->Velocity(),
                IsNear(Vec3(9.604f, 0.0f, 0.0f), 1e-3f));
    // A push of 10 over a single frame of 0.02 gives 0.2 on each axis, and here the upward part is
    // kept.
    EXPECT_THAT(shoved->GetComponent<engine::RigidBody>()->Velocity(),
                IsNear(Vec3(0.2f, 0.2f, 0.0f), 1e-3f));
}

TEST_F(DamageTest, PooledBloodIsNeverTakenFromItsNextUser) {
    world.Write("Blood", "tag: Blood");
    constexpr std::string_view kBleeds = "  - BloodEmitDamageEffect: {_template: $Blood}";
    const Ref<Damageable> first = Ball(Team::Enemy, kAway, kBleeds);
    const Ref<Damageable> second = Ball(Team::Enemy, -kAway, kBleeds);
    const auto hit = [](Ref<Damageable> entity) {
        entity->TryDealDamage(0, Team::Player, {std::make_shared<HitParameter>(engine::kUp)});
    };

    // The copy is gone within 10.1 seconds of its hit, so the first return falls due before the
    // second run of 6 seconds ends. By then the copy serves the second hit and has to stay until
    // its own time is up.
    hit(first);
    world.Run(6.0);
    hit(first);
    // A hit without a HitParameter shows no blood, so the count stays at one.
    first->TryDealDamage(0, Team::Player, {});
    world.Run(6.0);
    ASSERT_EQ(Blood().size(), 1u) << "the first hit's return must not reach the reused copy";
    EXPECT_EQ(Blood()[0]->GetTransform().Position(), engine::kUp);
    world.Run(4.1);
    EXPECT_THAT(Blood(), IsEmpty());

    // The second ball may be given the copy that the first one used before. The first must then
    // take another instead of moving that one, hence two.
    hit(second);
    hit(first);
    EXPECT_EQ(Blood().size(), 2u);
}

TEST_F(DamageTest, EmitorReplacesOnlyTheBloodThatItStillShows) {
    world.Write("Blood", "tag: Blood");
    constexpr std::string_view kEmitor = "components: [BloodEmitor: {_spawnedTemplates: [$Blood]}]";
    const auto first = world.Spawn<BloodEmitor>(kEmitor);
    first->Emit();
    first->Emit();
    world.RunFrames();
    ASSERT_EQ(Blood().size(), 1u);
    EXPECT_TRUE(Blood()[0]->GetTransform().IsUnder(first->GetTransform()));

    world.Run(5.1);
    EXPECT_THAT(Blood(), IsEmpty());
    // The new emitter may receive the pooled copy that the first one showed earlier, and clearing
    // the first must leave it alone.
    world.Spawn<BloodEmitor>(kEmitor)->Emit();
    first->Clear();
    world.RunFrames();
    EXPECT_EQ(Blood().size(), 1u);
}

TEST_F(DamageTest, ThresholdsFireOneForEachChangeAndOnceEach) {
    const Ref<Damageable> entity = Ball(Team::Enemy, kAway, R"(
  - CustomHealthPresenter:
      _values:
        - {hp: 2, callback: [{call: CallRecorder.Say, with: a}, {call: HealthComponent.Set, with: 0}]}
        - {hp: 5, callback: [{call: CallRecorder.Say, with: b}]}
        - {hp: 7, callback: [{call: CallRecorder.Say, with: c}]})");
    // A threshold fires when the health falls below it, so 7 is silent. The drop to 4 passes both
    // 7 and 5 but fires only the higher, and the next change to 3 fires the other. Rising to 9 and
    // falling again repeats neither. At 1 the last one fires and sets the health to 0 itself.
    const std::pair<int, const char*> changes[] = {{7, ""}, {4, "c"}, {3, "b"},
                                                   {9, ""}, {2, ""},  {1, "a"}};
    for (const auto& [health, said] : changes) {
        entity->Health()->Set(health);
        EXPECT_EQ(CallRecorder::Take(), said) << health;
    }
    EXPECT_EQ(HealthOf(entity), 0) << "a callback may change the health without firing again";
}

TEST_F(DamageTest, ObstacleViewFollowsTheNamedHealthAndGoesWithItsPresenter) {
    const auto root = world.Spawn<HealthViewRoot>("components: [HealthViewRoot: {_parent: .}]");
    const auto health = world.Spawn<HealthComponent>(
        "{name: Gate, components: [HealthComponent: {Max: 100, Current: 100}]}");
    world.Write("View", "components: [HealthView]");
    const auto presenter =
        world.Spawn("components: [ObstacleHealthPresenterUI: {_key: Gate, _viewTemplate: $View}]");
    const auto view = root->GetComponentInChildren<HealthView>();

    // The current health stays at 100, so doubling the maximum halves the bar.
    health->SetMax(200);
    EXPECT_FLOAT_EQ(view->Fraction(), 0.5f);
    health->Init(0);
    EXPECT_EQ(view->Fraction(), 0.0f);

    const auto other = world.Spawn<HealthComponent>("components: [HealthComponent: {Max: 4}]");
    other->Set(1);
    // From here on the bar shows 1 of 4, and the change to the old source must not reach it.
    presenter->GetComponent<HealthPresenter>()->Subscribe(other);
    health->Init(100);
    EXPECT_FLOAT_EQ(view->Fraction(), 0.25f) << "it follows only its latest source";

    // The name has to be free as soon as its health is destroyed.
    engine::DestroyNow(health->GetObject());
    EXPECT_FALSE(HealthLocator::TryGet("Gate"));
    // The view hangs under the root and not under its presenter, so the presenter has to take it
    // along.
    engine::Destroy(presenter);
    world.RunFrames(2);
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace combat
