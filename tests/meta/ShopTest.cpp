/*
 * Exercises what the player can buy, unlock, upgrade and wear. Assets and scene objects are
 * described in YAML, driven through their public calls, and checked by the Gold spent, the
 * callbacks fired and the exact keys and text in SaveSystem. Those keys and texts are part of what
 * is tested, so changing a save format breaks these tests. Restarts between steps separate what is
 * saved from what merely sits in memory.
 */
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "meta/skins/SkinsManager.h"
#include "meta/unlocks/MonoUnlock.h"
#include "meta/unlocks/SavedCounterCondition.h"
#include "meta/upgrades/UpgradeBehavior.h"
#include "meta/upgrades/UpgradeExamples.h"
#include "meta/visual/PlayerSkins.h"
#include "meta/visual/VisualChangeHandlerBase.h"
#include "shell/saving/GlobalParameters.h"
#include "shell/saving/SaveSystem.h"
#include "support/CallRecorder.h"
#include "support/DeviceRecorder.h"
#include "support/World.h"

namespace meta {
namespace {

using engine::Assets;
using shell::SaveSystem;
using test::CallRecorder;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The smallest concrete upgrade: it remembers the level it was last told to show. The postfix
// tower ends up in the save key upgrades.tower.
class Tower : public UpgradeBehavior {
public:
    // Starts at -1 so that a level never shown can't be mistaken for level 0.
    int shownLevel = -1;

private:
    std::string KeyPostfix() const override { return "tower"; }
    void SetLevelInternal(int levelIndex) override { shownLevel = levelIndex; }
};

// Gives the template instance a plain name that the registry and the YAML can use.
class LookPicker : public VisualChangeHandlerBase<UnlockableVisualData> {};

class ShopTest : public testing::Test {
protected:
    ShopTest() { world.Write("Gold", "{type: Currency, StartCount: 100}"); }

    // Looks the asset up on each call, because tests use it on both sides of a restart.
    static Currency& Gold() { return *Assets::Load<Currency>("Gold"); }

    static std::string Costing(int price) {
        return fmt::format("{{_price: {{type: CurrencyPrice, Currency: $Gold, Count: {}}}}}",
                           price);
    }

    ShopItem& Item(const std::string& name, const std::string& fields) {
        world.Write(name, "{type: ShopItem, " + fields + "}");
        return *Assets::Load<ShopItem>(name);
    }

    // The test's own component types have to be registered before YAML can name them.
    test::World world{
        [](engine::Registry& registry) { registry.Add<CallRecorder, Tower, LookPicker>(); }};
};

TEST_F(ShopTest, EachModeSellsItsProductsInOrderAndChargesNothingForARefusal) {
    const std::string list = fmt::format("[{}, {}, {}]", Costing(1), Costing(2), Costing(3));
    const std::string chain = "IsUpgradable: true, IsMultiply: true, Upgrades: " + list;
    const std::string multiply = "IsMultiply: true, Products: " + list;
    // Each number is the charge expected from one attempt, and 0 means a refusal. The single
    // product stops at 20 Gold left. A chain treats its first entry as already owned, so it starts
    // at 2, and it takes precedence over IsMultiply. When looped it goes from 3 back to 2 without
    // ever charging 1. A multiple item sells from its first entry, and an unlockable one sells
    // nothing while locked.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"Product: " + Costing(40), {40, 40, 0, 0}},
        {chain, {2, 3, 0, 0}},
        {chain + ", IsLoopedUpgrades: true", {2, 3, 2, 3}},
        {multiply, {1, 2, 3, 0}},
        {multiply + ", IsInfinityBuy: true", {1, 2, 3, 1}},
        {chain + ", IsUnlockable: true", {0, 0, 0, 0}},
    };
    for (const auto& entry : cases) {
        const auto& [fields, charges] = entry;
        SCOPED_TRACE(fields);
        const std::string name = "Item" + std::to_string(&entry - cases);
        Item(name, fields);
        Gold().SetCount(100);
        for (const int charge : charges) {
            ShopItem& item = *Assets::Load<ShopItem>(name);
            const int before = Gold().Count();
            EXPECT_EQ(item.CanBuy(), charge > 0);
            EXPECT_EQ(item.TryBuy(), charge > 0);
            EXPECT_EQ(before - Gold().Count(), charge);
            // Restarting after every attempt means that both the position in the list and the Gold
            // must come from the save, which is why the item is loaded anew each time round.
            world.Restart();
        }
    }
}

TEST_F(ShopTest, ASavedIndexOutsideItsListIsBroughtBackIntoIt) {
    const std::string list = fmt::format("[{}, {}, {}]", Costing(1), Costing(2), Costing(3));
    const std::string chain = "IsUpgradable: true, Upgrades: " + list;
    const std::string multiply = "IsMultiply: true, Products: " + list;
    struct Case {
        std::string fields;
        std::string key;
        int saved;
        int charge;
    };
    // Without looping, -5 becomes 0: the chain then sells entry 1 for 2, and the multiple item
    // sells entry 0 for 1. A 99 stands at the end, with nothing left to sell. With looping, -5
    // wraps to 1, so the chain sells entry 2 for 3 and the multiple item sells entry 1 for 2.
    const Case cases[] = {
        {chain, "Upgrades", -5, 2},
        {chain, "Upgrades", 99, 0},
        {chain + ", IsLoopedUpgrades: true", "Upgrades", -5, 3},
        {multiply, "m", -5, 1},
        {multiply, "m", 99, 0},
        {multiply + ", IsInfinityBuy: true", "m", -5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields + " at " + std::to_string(c.saved));
        const std::string name = "Item" + std::to_string(&c - cases);
        ShopItem& item = Item(name, c.fields);
        // Saved after the item is loaded, so the index has to be read at the purchase and not at
        // load time.
        SaveSystem::Save("shop." + name + "." + c.key, c.saved);
        Gold().SetCount(100);
        EXPECT_EQ(item.TryBuy(), c.charge > 0);
        EXPECT_EQ(100 - Gold().Count(), c.charge);
    }
}

TEST_F(ShopTest, AStepThatCannotBePaidIsNotPassed) {
    ShopItem& item =
        Item("Dear", fmt::format("IsUpgradable: true, Upgrades: [{0}, {0}]", Costing(101)));
    EXPECT_FALSE(item.TryBuy());
    EXPECT_FALSE(SaveSystem::HasKey("shop.Dear.Upgrades"));
}

TEST_F(ShopTest, AWiredPurchaseIsFeltOnlyWhenItSucceeds) {
    const auto device = test::DeviceRecorder::Install();
    Item("Hat", "Product: " + Costing(60));
    world.Spawn(R"(
        components:
          - ShopHandler
          - UpdateTrigger: {Action: .}
          - SendCallbackEventAction: {_onFire: [{call: ShopHandler.TryBuy, with: $Hat}]})");
    // However often the trigger fires in this second, the 40 Gold left can't pay 60 again, so
    // exactly one vibration is expected.
    world.Run(1.0);
    EXPECT_EQ(Gold().Count(), 40);
    EXPECT_THAT(device->Take(), ElementsAre(HasSubstr("Light")));
}

TEST_F(ShopTest, AnItemUnlocksOnItsSlowestConditionAndPaysItsRewardOnce) {
    ShopItem& item = Item("Prize", R"(
        IsUnlockable: true,
        Product: {_reward: {type: CurrencyReward, Сurrency: $Gold, Count: 7}},
        UnlockConditions: [
          {type: CheckSavedValue, _key: Laps, _requiredValue: 4},
          {type: CheckTrackingVariable, Variable: {Key: Score}, TrackingType: Added, Target: 10}])");
    SaveSystem::Save("Laps", 5);
    SaveSystem::Save("Tutorial", 1);
    VariableTracker::AddValue("Score", 5);
    // Laps is past its goal with 5 of 4, Score has 5 of 10, and the least advanced condition sets
    // the progress.
    EXPECT_FLOAT_EQ(item.GetProgress(), 0.5f);
    EXPECT_FALSE(item.TryUnlock());
    EXPECT_FALSE(item.TryEarnReward());

    VariableTracker::AddValue("Score", 5);
    EXPECT_TRUE(item.TryUnlock());
    // Unlocking has set this key to 0. The default of 1 makes a missing key fail the check.
    EXPECT_EQ(SaveSystem::Load("Tutorial", 1), 0);
    EXPECT_TRUE(item.TryEarnReward());
    EXPECT_EQ(SaveSystem::Load<std::string>("Unlocks.Prize"),
              R"({"IsUnlocked":true,"IsRewardEarned":true})");

    world.Restart();
    EXPECT_FALSE(Assets::Load<ShopItem>("Prize")->TryEarnReward());
    EXPECT_EQ(Gold().Count(), 107);
}

TEST_F(ShopTest, ATypedViewFollowsItsHolderForAsLongAsItLives) {
    const auto holder = world.Spawn<MonoUpgrades>(R"(
        components:
          - MonoUpgrades:
              Upgrades: [{type: UpgradeExample, Damage: 1}, {type: UpgradeExample, Damage: 5}])");
    auto view = holder->GetContainer<UpgradeExample>();
    std::vector<int> seen;
    view->TypedUpgraded.Add([&seen](const auto& level) { seen.push_back(level->Damage); });

    // An index past the end stops at the last upgrade and a negative one at the first. The view
    // hears both changes, whether made through itself or through the holder.
    view->SetCurrentUpgradeIndex(9);
    holder->SetCurrentUpgradeIndex(-1);
    EXPECT_THAT(seen, ElementsAre(5, 1));
    EXPECT_THROW(holder->GetContainer<CurrencyUpgrade>(), std::bad_cast);

    Upgrades<UpgradeExample> looped(view->Upgrades, 0, true);
    looped.SetCurrentUpgradeIndex(1);
    // In a looped list the last index counts as the first again, so index 1 of two entries gives
    // the Damage of entry 0.
    EXPECT_EQ(looped.CurrentUpgrade()->Damage, 1);
    EXPECT_THROW(looped.GetContainer<UpgradeExample>(), std::logic_error);

    view.reset();
    // The view must take its subscription away with it, or the holder would call into a destroyed
    // object.
    EXPECT_EQ(holder->Upgraded().Size(), 0u);
}

TEST_F(ShopTest, AHandKeepsItsSkinsAndSwitchesTheirObjects) {
    world.Write("Configs/RightHandSkinConfig", R"(
        type: RightHandSkinConfig
        Configuration:
          UnlockFromStartIndex: 2
          UnlockedSkinsByGameProgress: [$Skins/RightFire, $Skins/RightIce, $Skins/RightGravity])");
    const auto glove =
        world.Spawn("components: [HandSkinVariant: {_attachedSkin: $Skins/RightFire}]");
    HandSkinService& hand = SkinsManager::RightHandSkinService();
    world.RunFrames();
    EXPECT_FALSE(glove->IsActive());

    // Skin 2 is open from the start. Opening skin 0 twice must record it once, and opening must
    // not select it, so the glove stays off.
    hand.OpenSkin(0);
    hand.OpenSkin(0);
    EXPECT_FALSE(glove->IsActive());
    EXPECT_EQ(hand.GetNextAvailable(1), 2);
    EXPECT_EQ(hand.GetPreviousAvailable(1), 0);
    EXPECT_EQ(hand.SelectedSkinIndex(), 2);

    hand.SetSelectedSkinIndex(7);  // Past the end is the first.
    EXPECT_TRUE(glove->IsActive());
    // The index is saved as it was set, 7, although skin 0 is the one shown. The pattern accepts
    // the zero progress with or without a decimal part.
    EXPECT_THAT(SaveSystem::Load<std::string>("RightHandSkins"),
                testing::MatchesRegex(
                    R"(\{"OpenedIndexes":\[2,0\],"NextItemProgress":0(\.0)?,"SelectedIndex":7\})"));
    EXPECT_THAT([&] { hand.Config().GetSkinIndex(Assets::Load<SkinData>("Skins/LeftIce")); },
                ThrowsMessage<std::exception>(HasSubstr("Skin not found: LeftIce")));
}

TEST_F(ShopTest, SceneLocksAndLevelsFireTheirActionsOnChangesOnly) {
    const auto gate = world.Spawn(R"(
        components:
          - MonoUnlock: {IsLockedAtStart: true, callbacks: {_locked: L, _unlocked: U}}
          - Tower: {_upgradeAction: T}
        children:
          - {name: L, components: [CallRecorder]}
          - {name: U, components: [CallRecorder]}
          - {name: T, components: [CallRecorder]})");
    MonoUnlock& lock = *gate->GetComponent<MonoUnlock>();
    lock.Lock();
    lock.Unlock();
    lock.Unlock();
    Tower& tower = *gate->GetComponent<Tower>();
    tower.Init();
    tower.Upgrade();
    // Starting locked and then calling Lock() gives one L, two unlocks give one U, and Init() with
    // one upgrade gives one T.
    EXPECT_EQ(CallRecorder::Take(), "LUT");
    EXPECT_EQ(tower.shownLevel, 1);
    EXPECT_EQ(SaveSystem::Load("upgrades.tower", 0), 1);
}

TEST_F(ShopTest, ASavedCounterIsMetOneShortOfItsCount) {
    auto counter = engine::FromJson<conditions::SavedCounterCondition>(
        R"({"_prefsKey": "Visits", "RequiredCount": 3})");
    counter.Process();
    EXPECT_FALSE(counter.IsMet());
    // The second call saves 2, and that already satisfies a RequiredCount of 3.
    counter.Process();
    EXPECT_TRUE(counter.IsMet());
    EXPECT_EQ(SaveSystem::Load<std::string>("Visits"), "2");
}

TEST_F(ShopTest, ALockedOutfitIsShownButOnlyAnUnlockedOneIsSaved) {
    const auto skins = world.Spawn<PlayerSkins>(R"(
        components:
          - PlayerSkins:
              allDeactivateObjects: [Cape, null]
              containers:
                - {ID: 4}
                - {ID: 5}
                - {ID: 6, isStartLocked: true, skinPack: [{go: Cape, renderer: Cape, material: {color: "#ff0000"}}]}
        children:
          - {name: Cape, active: false, components: [FigureRenderer]})");
    world.RunFrames();
    // Stepping back from the first skin wraps round to the locked ID 6. Its Cape appears, but the
    // saved ID stays 4 until the next step reaches 5, which is unlocked.
    skins->PreviousSkin();
    EXPECT_TRUE(engine::Scenes::Find("Cape"));
    EXPECT_EQ(shell::GlobalParameters::SkinID(), 4);
    skins->PreviousSkin();
    EXPECT_FALSE(engine::Scenes::Find("Cape"));
    EXPECT_EQ(shell::GlobalParameters::SkinID(), 5);
}

TEST_F(ShopTest, ALockedLookIsSelectedOnlyByUnlockingIt) {
    world.Write("Night", "{type: UnlockableVisualData, ID: night, IsLockedAtStart: true}");
    world.Write("Day", "{type: UnlockableVisualData, ID: day}");
    const char* yaml = "components: [LookPicker: {Visuals: [$Night, $Day]}]";
    const auto picker = world.Spawn<LookPicker>(yaml);
    picker->SetSelected(picker->Visuals[0]);
    EXPECT_EQ(picker->Selected->ID, "day");
    picker->Unlock(picker->Visuals[0]);
    EXPECT_EQ(picker->AvailableVisuals.size(), 2u);
    picker->SetSelected(picker->Visuals[1]);

    world.Restart();
    // Night is unlocked and first in the list by now, so getting Day again shows that the choice
    // itself was saved.
    EXPECT_EQ(world.Spawn<LookPicker>(yaml)->Selected->ID, "day");
    EXPECT_EQ(SaveSystem::Load<std::string>("night_locked"), "False");
}

}  // namespace
}  // namespace meta
