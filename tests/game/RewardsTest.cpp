/*
 * Checks what the player earns and spends: coins, upgrade prices, the damage and enemy health that
 * upgrades bring, and the strip of levels. The upgrade tests set the coin balance, open the view
 * and read back balance, saved levels and buttons. The coin tests place a coin, take it in some
 * way and wait until its flight has paid. Some tests play a full level through Play, while others
 * spawn just the components they need into an empty world.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/FightFixture.h"
#include "game/pickups/CanvasAnimator.h"
#include "game/pickups/CollectableCurrency.h"
#include "game/progress/LevelProgressionViews.h"
#include "game/upgrades/GlovesUpgradeView.h"
#include "game/upgrades/UpgradeManager.h"
#include "meta/economy/Currency.h"
#include "shell/levels/LevelManager.h"

namespace game {
namespace {

using foundation::EventManager;
using shell::SaveSystem;

class RewardsTest : public test::FightFixture {
protected:
    engine::Ref<GlovesUpgradeView> OpenUpgrades(int count) {
        // The balance is set before the view is spawned, because opening the view may add a gift
        // that depends on it.
        coins->SetCount(count);
        return world.Spawn<GlovesUpgradeView>("template: Popups/Parts/GloveUpgrades");
    }

    static engine::Button& Card(const GlovesUpgradeView& view, std::string_view element) {
        return *view.GetTransform().Find(element)->GetComponent<engine::Button>();
    }

    engine::Ref<CollectableCurrency> PlaceCoin(std::string_view kind, engine::Vec3 at) {
        return world.Spawn<CollectableCurrency>(
            fmt::format("{{template: Templates/Props/{}, position: [{}, {}, {}], components: "
                        "[CollectableCurrency: {{Cost: 7}}]}}",
                        kind, at.x, at.y, at.z));
    }

    engine::Ref<meta::Currency> coins = engine::Assets::Load<meta::Currency>("Currencies/Coins");
};

TEST_F(RewardsTest, EachClickBuysOneLevelWhileTheCoinsLast) {
    const auto view = OpenUpgrades(230);
    // The price grows with the level: 110 at level 1 and 120 at level 2. So 230 becomes 120, which
    // is exactly enough for the card to stay active.
    Card(*view, "Fire").OnClick.Invoke();
    EXPECT_EQ(coins->Count(), 120);
    EXPECT_TRUE(Card(*view, "Fire").IsInteractable());

    coins->SetCount(1000);
    Card(*view, "Fire").OnClick.Invoke();
    EXPECT_EQ(coins->Count(), 880);

    coins->SetCount(110);
    // The methods are called directly, past the buttons. Fire at level 3 costs more than 110 and
    // is refused, while gravity at level 1 takes all of it.
    view->Fire();
    view->Gravity();
    EXPECT_EQ(coins->Count(), 0);
    EXPECT_EQ(UpgradeManager::FireLvl(), 3);
    EXPECT_EQ(UpgradeManager::GravityLvl(), 2);
    EXPECT_FALSE(Card(*view, "Fire").IsInteractable());
    EXPECT_FALSE(Card(*view, "Gravity").IsInteractable());
}

TEST_F(RewardsTest, TheGiftCoversTheCheapestUpgradeThatIsUnlocked) {
    // Ice is the cheapest, but locked; fire has more levels than there are stars.
    SaveSystem::Save("FireLvl", 40);
    // At level 5 gravity costs 150, so the gift lifts a balance of 50 to at least that, with less
    // than 10 to spare.
    SaveSystem::Save("GravityLvl", 5);
    const auto view = OpenUpgrades(50);
    EXPECT_THAT(coins->Count(), testing::AllOf(testing::Ge(150), testing::Lt(160)));
    Card(*view, "Ice").OnClick.Invoke();
    EXPECT_EQ(UpgradeManager::IceLvl(), 1);

    // The balance already covers gravity, so opening the view again adds nothing.
    OpenUpgrades(150);
    EXPECT_EQ(coins->Count(), 150);
}

TEST_F(RewardsTest, AnUpgradeRaisesTheDamageOfATapAndTheHealthOfEnemies) {
    struct Figures {
        int damage;
        int extraHealth;
    };
    const auto fight = [this]() -> Figures {
        Play({Dummy("Foe", 0.0f, 8.0f, 500)});
        // Health is read before the tap, so the difference from 500 is only what the upgrades
        // added.
        const int health = Entity("Foe").Health()->Current();
        Tap(kRight);
        RunUntilRaised("Exploded");
        return {world.Get<test::HitRecorder>("Foe").damage.at(0), health - 500};
    };
    const Figures before = fight();
    // The 110 coins pay for exactly one fire upgrade.
    OpenUpgrades(110)->Fire();
    const Figures after = fight();
    EXPECT_EQ(after.damage, 2 * before.damage);
    EXPECT_GT(before.extraHealth, 0);
    // Enemies gain by the sum of the three levels, which goes from 3 to 4. Multiplying crosswise
    // compares the ratio without an integer division.
    EXPECT_EQ(after.extraHealth * 3, before.extraHealth * 4);
}

TEST_F(RewardsTest, AnEndlessLevelSaturatesDamageHealthAndPriceRatherThanWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // With the level at the largest int, adding or multiplying any further would overflow, so
    // damage, health and price each have to stop at that value.
    SaveSystem::Save("FireLvl", kMost);
    Play({Dummy("Foe", 0.0f, 8.0f, 500)});
    EXPECT_EQ(UpgradeManager::Instance()->FireDamage(), kMost);
    EXPECT_EQ(Entity("Foe").Health()->Current(), kMost);

    const auto view = OpenUpgrades(500);
    EXPECT_EQ(view->fireNeedMoney, kMost);
    // The price is out of reach, so the call changes neither the coins nor the level, which could
    // not be raised by one without overflow.
    view->Fire();
    EXPECT_EQ(coins->Count(), 500);
    EXPECT_EQ(UpgradeManager::FireLvl(), kMost);
}

TEST_F(RewardsTest, EnemiesGainHealthAlsoWhenPlayBeginsInTheFirstFrame) {
    world.Spawn("components: [UpgradeManager: {_healthForUpgrade: 4}, EnemiesLogic]");
    const auto health = world.Spawn<combat::HealthComponent>(
        "components: [SphereCollider, DamageableCollider, HealthComponent: {Max: 10}, "
        "Damageable: {Team: Enemy, _body: ., Health: .}]");
    // No frame runs between the spawn and this event, so the bonus cannot depend on an earlier
    // update.
    EventManager::Invoke("StartGame");
    // The three elements stand at level 1, so the gain is 3 times 4, and 10 becomes 22.
    EXPECT_EQ(health->Current(), 22);
}

TEST_F(RewardsTest, AShieldedEnemyWhoseHealthCountsHitsGainsNone) {
    // A high level makes a health bonus large enough to show. The expected value comes from the
    // template itself, so it follows changes to the authored health.
    SaveSystem::Save("FireLvl", 9);
    Play({"{template: Templates/Enemies/Shielded, position: [0, 0, 9]}"});
    const auto authored =
        engine::Assets::Load<combat::HealthComponent>("Templates/Enemies/Shielded");
    EXPECT_EQ(Entity("Shielded").Health()->Current(), authored->Max());
}

TEST_F(RewardsTest, ACoinIsSoldOnceHoweverItIsTaken) {
    Play({Dummy("Foe", 0.0f, 8.0f)});
    const std::pair<const char*, std::function<engine::Ref<CollectableCurrency>()>> ways[] = {
        {"walked into",
         [this] {
             return PlaceCoin("Coin", {0.0f, 1.0f, 2.0f});
         }},
        {"left lying",
         [this] {
             return PlaceCoin("LooseCoin", {3.0f, 2.0f, 12.0f});
         }},
        {"blasted",
         [this] {
             // The coin lies 0.7 m in front of the enemy, so the blast aimed at the enemy reaches
             // it.
             const auto coin = PlaceCoin("Coin", {0.0f, 1.0f, 7.3f});
             Tap(kRight);
             return coin;
         }},
        {"taken where its flight ends",
         [this] {
             // The coin starts at its goal, so the flight has no length and the price is paid
             // within the call itself.
             const auto coin = PlaceCoin("Coin", CanvasAnimator::Instance()->GetWorldPosition());
             coin->TakeForSale();
             EXPECT_EQ(coins->Count(), 7);
             return coin;
         }},
        {"taken in every frame",
         [this] {
             const auto coin = PlaceCoin("Coin", {3.0f, 1.0f, 12.0f});
             // The reference turns false once the coin is destroyed, which ends the loop; 300
             // frames are the limit if it never is.
             for (int frame = 0; coin && frame < 300; ++frame) {
                 coin->TakeForSale();
                 world.RunFrames();
             }
             return coin;
         }},
    };
    for (const auto& [name, take] : ways) {
        SCOPED_TRACE(name);
        coins->SetCount(0);
        // Cleared after the balance is reset, so that an event from the reset cannot pass for a
        // sale.
        events.clear();
        const engine::Ref<CollectableCurrency> coin = take();
        // Waits for the coin to be gone, not for the payment, so a second payment during its life
        // would show in the checks below.
        EXPECT_TRUE(world.RunUntil([&] { return !coin; }, 4.0));
        EXPECT_EQ(coins->Count(), 7);
        EXPECT_EQ(Count("Currency_Added"), 1);
    }
}

TEST_F(RewardsTest, ACoinTakenAgainInFlightStillFliesAsOne) {
    Play({Dummy("Foe", 0.0f, 8.0f)});
    const auto once = PlaceCoin("Coin", {0.0f, 1.0f, 4.0f});
    const auto twice = PlaceCoin("Coin", {0.0f, 1.0f, 4.0f});
    const int before = coins->Count();
    once->TakeForSale();
    twice->TakeForSale();
    world.RunFrames();
    twice->TakeForSale();
    // Waits for the first payment and then runs one more frame. Both coins cost 7 and started
    // together, so 14 by then means that the repeated take did not delay the second one.
    ASSERT_TRUE(world.RunUntil([&] { return coins->Count() > before; }, 3.0));
    world.RunFrames();
    EXPECT_EQ(coins->Count(), before + 14) << "the second flight took over from the first";
}

TEST_F(RewardsTest, ACoinWhoseFlightOutrunsAFrameStillArrives) {
    // At 10 frames a second and a speed of 10 a coin moves 1 m per frame. The stop distance of
    // 0.15 m is much shorter, so a step can jump right over it.
    world.SetFrameRate(10);
    world.Spawn(R"(
components:
  - PhysicsEntityLocator
  - CanvasAnimator:
      _target: Counter
      _gameCamera: View
      _parameters: {Distance: 2, Speed: 10, StopDistance: 0.15}
children:
  - {name: View, components: [Camera]}
  - {name: Counter, position: [100, 100, 0]})");
    const auto coin = PlaceCoin("Coin", {0.0f, 1.0f, 5.0f});
    coin->TakeForSale();
    EXPECT_TRUE(world.RunUntil([&] { return coins->Count() == 7; }, 3.0));
}

TEST_F(RewardsTest, TheStripShowsTheBlockOfTenThatHoldsTheLevel) {
    // The tutorial entry is anchored as plain and reused for ordinary levels, so the one special
    // level is the only entry that differs.
    world.Write("Configs/LevelsConfig", R"(
type: LevelsConfig
Tutorial: [&plain {type: TemplateLevelData}]
Main: [*plain, *plain, *plain, {type: TemplateLevelData, Special: true}])");
    world.Write("Marker", R"(
components:
  - CallRecorder
  - LevelVisualInfo:
      _onPassed: [{call: CallRecorder.Say, with: x}]
      _onCurrent: [{call: CallRecorder.Say, with: O}]
      _onUnpassed: [{call: CallRecorder.Say, with: "-"}])");
    world.Write("Special", "template: Marker");
    world.Spawn("components: [LevelProgressionLogic]");

    const struct {
        // Each case gives the current level, the caption, the first number of its block and a sign
        // for each marker. Level 26 lies in the block from 21 to 30: five passed, the current one
        // and four to come. Level 10 still belongs to the first block.
        int index;
        const char* text;
        int first;
        const char* marks;
    } cases[] = {
        {10, "Level: 10", 1, "xxxxxxxxxO"},
        {11, "Level: 11", 11, "O---------"},
        {26, "Level: 26", 21, "xxxxxO----"},
    };
    engine::Ref<engine::Object> strip;
    for (const auto& [index, text, first, marks] : cases) {
        shell::LevelManager::SetCurrentLevelIndex(index);
        EventManager::Invoke("OpenStartGame");
        // The first time it comes too late to hear that, as it does in the start popup.
        strip = strip ? strip : world.Spawn(R"(
template: Templates/Progress/Strip
overrides:
  Markers:
    components:
      - LevelProgressionPanel: {_levelVisualTemplate: $Marker, _specialVisualTemplate: $Special})");
        // Throws away what earlier markers have said, so the next reading holds only the marks of
        // this case.
        test::CallRecorder::Take();
        world.RunFrames();

        EXPECT_EQ(test::CallRecorder::Take(), marks);
        EXPECT_EQ(strip->GetComponentInChildren<engine::Text>()->GetText(), text);
        const auto markers = strip->GetComponentsInChildren<LevelVisualInfo>();
        ASSERT_EQ(markers.size(), 10u);
        EXPECT_EQ(markers[0]->Number(), first);
        EXPECT_EQ(markers[3]->Name(), "Special");
    }

    EventManager::Invoke("OpenStartGame");
    EXPECT_EQ(strip->GetComponentsInChildren<LevelVisualInfo>().size(), 10u)
        << "the old markers go at once, not beside the new ones until the frame ends";
    // A block of zero markers cannot hold any level, so such a limit has to fail when the strip is
    // spawned.
    EXPECT_ANY_THROW(
        world.Spawn("{template: Templates/Progress/Strip, overrides: {Markers: {components: "
                    "[LevelProgressionPanel: {_limit: 0}]}}}"));

    // The level data is set after the index, so the strip meets level 0 together with the last
    // level's data, and no progression view is found in it then.
    shell::LevelManager::SetCurrentLevelIndex(0);
    shell::LevelManager::SetCurrentLevelData(shell::LevelManager::LastLevelData());
    EventManager::Invoke("OpenStartGame");
    EXPECT_FALSE(strip->GetComponentInChildren<LevelProgressionView>());
}

}  // namespace
}  // namespace game
