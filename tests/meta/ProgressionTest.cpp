/*
 * Checks unlocking by wins, the daily reward track, the skins and shop screens, the feature
 * switches, and starting from damaged saves. Some tests call the services directly, others spawn a
 * screen and open popups on it, and those about starting up run the real game until its start
 * popup is there. State passes between steps through SaveSystem and the coin count, so saves and
 * configs have to be written before the code that reads them runs. Days go by through shifts of
 * the wall clock, not by waiting.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/time/WallClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PagedView.h"
#include "meta/daily/StickyFactorConfig.h"
#include "meta/daily/StickyFactorPopup.h"
#include "meta/quests/QuestsPopup.h"
#include "meta/quests/QuestsUpdater.h"
#include "meta/shop/ShopItemUI.h"
#include "meta/skins/SkinSelector.h"
#include "meta/skins/SkinsManager.h"
#include "meta/skins/SkinsPopup.h"
#include "meta/unlocks/UnlockHandler.h"
#include "shell/popups/GameScreen.h"
#include "shell/saving/SaveSystem.h"
#include "support/World.h"

namespace meta {
namespace {

using namespace std::chrono_literals;
using engine::Assets;
using engine::Scenes;
using shell::SaveSystem;

/// Starts the real game past the terms and the tutorial, and runs it until the start popup is up
/// and has opened what it opens.
void StartToTheStartPopup(test::World& world) {
    // Both values must be saved before StartGame, or the game would stop at the terms or the
    // tutorial.
    SaveSystem::Save("LicenseAccept", 1);
    SaveSystem::Save("LevelIndex", 1);
    world.StartGame();
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper; the
    // calling test carries on.
    ASSERT_TRUE(world.RunUntil([] { return bool(Scenes::Find("StartGamePopup")); }, 10.0));
    world.RunFrames(4);
}

class ProgressionTest : public testing::Test {
protected:
    // Must come before Open, which reaches its popup through the GameScreen instance.
    void SpawnScreen() {
        world.Spawn("components: [Canvas, GameScreen: {popupsParentToScale: .}]");
    }

    // Opens a popup and gives it four frames before looking it up. The result is dereferenced
    // unchecked, so the popup has to be in the scene by then, and the reference is good only as
    // long as the popup exists.
    template <class T>
    T& Open() {
        shell::GameScreen::Instance()->OpenPopup<T>({.skipBlackButton = true});
        world.RunFrames(4);
        return *Scenes::FindComponent<T>();
    }

    // Looked up on each call, because some tests restart the world between two readings.
    static Currency& Coins() { return *Assets::Load<Currency>("Currencies/Coins"); }

    test::World world;
};

TEST_F(ProgressionTest, WinsWalkTheListEvenWhenTheyOvershoot) {
    // Each item needs 2 wins, as Pair and Trial extend Money. Money has no skin to give, Pair
    // holds three skins, one of them in a nested chest, and Trial is marked as a test item.
    world.Write("Items", R"(
        assets:
          Money:
            type: ShopItem
            IsUnlockable: true
            UnlockConditions: [{type: CheckSavedValue, _key: WinsAfterUnlock, _requiredValue: 2}]
          Pair:
            extends: Items#Money
            Product:
              _reward:
                type: ChestReward
                Rewards:
                  - {type: UnlockSkin, SkinData: $Skins/RightIce}
                  - {type: UnlockSkin, SkinData: $Skins/LeftIce}
                  - {type: ChestReward, Rewards: [{type: UnlockSkin, SkinData: $Skins/RightGravity}]}
          Trial:
            extends: Items#Money
            Test: true
            Product: {_reward: {type: UnlockSkin, SkinData: $Skins/LeftFire}})");
    world.Write("Configs/ShopConfig",
                "{type: ShopConfig, _items: [$Items#Money, $Items#Pair, $Items#Trial]}");
    SpawnScreen();
    HandSkinService& left = SkinsManager::LeftHandSkinService();
    HandSkinService& right = SkinsManager::RightHandSkinService();

    // Far more than the 2 wins needed. The surplus is spent with the first unlock and does not
    // carry over: the next call only shows progress, and the one after it unlocks Pair.
    SaveSystem::Save(UnlockHandler::PrefsKey, 9);
    EXPECT_FALSE(UnlockHandler::TryShowUnlockProgress());  // Unlocked, but with no skin to show.
    EXPECT_TRUE(UnlockHandler::TryShowUnlockProgress());
    EXPECT_EQ(right.OpenedCount(), 1);
    EXPECT_FALSE(UnlockHandler::FirstUnlockReceived());

    EXPECT_TRUE(UnlockHandler::TryShowUnlockProgress());
    EXPECT_EQ(right.SelectedSkin()->Name(), "RightIce");
    EXPECT_EQ(right.OpenedCount(), 2);
    EXPECT_TRUE(UnlockHandler::FirstUnlockReceived());

    // Two further wins would meet Trial's condition, yet it stays the next locked item, with 2
    // items counted as unlocked and no wins pending.
    UnlockHandler::TryShowUnlockProgress();
    UnlockHandler::TryShowUnlockProgress();
    EXPECT_TRUE(left.IsAllSkinOpened(3));
    EXPECT_EQ(left.SelectedSkin()->Name(), "LeftIce");
    EXPECT_EQ(UnlockHandler::GetNextLocked()->Name(), "Trial");
    EXPECT_EQ(UnlockHandler::UnlockedCount(), 2);
    EXPECT_EQ(UnlockHandler::WinCount(), 0);
}

TEST_F(ProgressionTest, ANegativeSavedCounterCountsOnFromZero) {
    SpawnScreen();
    // Both counters are taken as zero, so a single win gives 1 and not -49.
    SaveSystem::Save(UnlockHandler::PrefsKey, -50);
    SaveSystem::Save("UnlockedCounter", -5);
    UnlockHandler::TryShowUnlockProgress();
    EXPECT_EQ(UnlockHandler::WinCount(), 1);
    EXPECT_EQ(UnlockHandler::UnlockedCount(), 0);
}

TEST_F(ProgressionTest, EachDayPaysWhatItsCellShows) {
    ShopItem& track = *StickyFactorConfig::Instance()->Rewards;
    // The upgrades hold a starting step and then one for each day, hence one more than the
    // products.
    ASSERT_EQ(track.Upgrades.size(), track.Products.size() + 1);
    for (const Product& day : track.Products) {
        // Starting from nothing makes the count equal to the day's pay.
        Coins().SetCount(0);
        track.TryBuy();
        // The cast to a reference throws if a day's reward is of another kind, which also fails
        // the test.
        EXPECT_EQ(Coins().Count(), dynamic_cast<const CurrencyReward&>(*day.Reward()).Count);
    }
}

TEST_F(ProgressionTest, ADayThatCannotBeBoughtStaysDueAndLetsThePlayerLeave) {
    // Unlockable but without a condition that could be met, the track stays locked and refuses the
    // purchase. The popup must close all the same, and must not record the day as collected.
    StickyFactorConfig::Instance()->Rewards->IsUnlockable = true;
    SpawnScreen();
    StickyFactorPopup& popup = Open<StickyFactorPopup>();
    popup.CollectButton();
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_TRUE(StickyFactorPopup::CanEarn());
    EXPECT_FALSE(SaveSystem::HasKey(StickyFactorPopup::PREFS_LAST_EARN_COUNT_KEY));
}

TEST_F(ProgressionTest, ATrackThatDoesNotLoopPaysItsLastDayAgainOnceADay) {
    // Two days paying 5 and 7. The first upgrade is the starting step without a reward, and the
    // later ones repeat the amounts of the products.
    world.Write("Short", R"(
        type: ShopItem
        IsUpgradable: true
        Products:
          - _reward: {type: CurrencyReward, Сurrency: $Currencies/Coins, Count: 5}
          - _reward: {type: CurrencyReward, Сurrency: $Currencies/Coins, Count: 7}
        Upgrades:
          - {_price: Free}
          - {_price: Free, _reward: {type: CurrencyUpgrade, Currency: $Currencies/Coins, Count: 5}}
          - {_price: Free, _reward: {type: CurrencyUpgrade, Currency: $Currencies/Coins, Count: 7}})");
    world.Write("Configs/StickyFactorConfig", "{type: StickyFactorConfig, Rewards: $Short}");
    // What the start of the game pays, or -1 when the daily popup does not open.
    const auto start = [this] {
        // Each call is a new session: what was saved stays, while the popup and the coins have to
        // be looked up again.
        world.Restart();
        StartToTheStartPopup(world);
        const engine::Ref<StickyFactorPopup> popup = Scenes::FindComponent<StickyFactorPopup>();
        if (!popup) {
            return -1;
        }
        const int before = Coins().Count();
        popup->CollectButton();
        // A second press must pay nothing, or the difference returned would be too large.
        popup->CollectButton();
        EXPECT_TRUE(popup->IsClosing());
        return Coins().Count() - before;
    };
    EXPECT_EQ(start(), 5);
    // One second more than a day, so the result does not hang on the exact 24-hour boundary.
    engine::WallClock::Shift(24h + 1s);
    EXPECT_EQ(start(), 7);
    engine::WallClock::Shift(24h + 1s);
    EXPECT_EQ(start(), 7);
    // No shift before this start, so it falls on the day already collected.
    EXPECT_EQ(start(), -1) << "opened again on the day it was collected";
    engine::WallClock::Shift(24h + 1s);
    EXPECT_EQ(start(), 7);
}

TEST_F(ProgressionTest, ASkinIsChargedOnceAndOneWithoutAPriceIsFree) {
    // Cleared before the popup opens, so that the cell is built for a skin without a price.
    Assets::Load<SkinData>("Skins/LeftIce")->ShopDefaultPrice = nullptr;
    Coins().SetCount(5000);
    SpawnScreen();
    Open<SkinsPopup>();
    // Presses the buy button in the skin's cell and returns the coins it cost, 0 if nothing was
    // charged.
    const auto buy = [](std::string_view skin) {
        const int before = Coins().Count();
        Scenes::Find(skin)->GetComponent<SkinSelector>()->BuyButton();
        return before - Coins().Count();
    };
    EXPECT_EQ(world.Get<engine::CanvasGroup>("LeftIce/Locked/Buy/Price/Free").Alpha(), 1.0f);
    EXPECT_EQ(world.Get<engine::CanvasGroup>("LeftIce/Locked/Buy/Price/Coins").Alpha(), 0.0f);
    EXPECT_EQ(buy("LeftIce"), 0);
    EXPECT_GT(buy("LeftFire"), 0);
    // LeftFire is already owned here, so pressing again costs nothing.
    EXPECT_EQ(buy("LeftFire"), 0);
    EXPECT_TRUE(SkinsManager::LeftHandSkinService().IsAllSkinOpened(3));

    const engine::Text& dear = world.Get<engine::Text>("RightIce/Locked/Buy/Price/Coins/Label");
    // What is left of the 5000 must still cover this skin, as a price out of reach changes colour.
    EXPECT_EQ(dear.GetColor(), engine::kWhite);
    Coins().SetCount(0);
    // No frame runs in between: the label has to follow the change of the count itself.
    EXPECT_NE(dear.GetColor(), engine::kWhite);
}

TEST_F(ProgressionTest, SkinsFillPagesInOrderWithADotForEach) {
    const auto pages = world.Spawn<engine::PagedView>(
        "{template: Popups/SkinsPopup, components: [SkinsPopup: {_skinsCountInPage: 5}]}");
    world.RunFrames(2);
    // With 5 skins to a page, two pages and a single skin on the second make 6 skins in all.
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(world.Get<engine::Transform>("Dots").ChildCount(), 2);
    EXPECT_EQ(world.Get<engine::Transform>("Pages").Child(1).ChildCount(), 1);
}

TEST_F(ProgressionTest, AShopRowPreviewsWhatIsLockedAndPricesTheNextStepOfTheRest) {
    world.Write("Chain", R"(
        type: ShopItem
        IsUpgradable: true
        Upgrades:
          - {_price: Free}
          - {_price: {type: CurrencyPrice, Currency: $Currencies/Coins, Count: 10}}
          - {_price: {type: CurrencyPrice, Currency: $Currencies/Coins, Count: 20}})");
    // Nothing in this test saves the key Never, so the item stays locked throughout.
    world.Write("Vault", R"(
        type: ShopItem
        IsUnlockable: true
        UnlockConditions: [{type: CheckSavedValue, _key: Never, _requiredValue: 2}])");
    world.Write("Row", R"(
        components: [ShopItemUI: {PriceVisualizer: Price, Selection: Mark}]
        children:
          - {name: Mark, components: [UIElement]}
          - name: Price
            components: [Main.UI.Shop.PriceUI: {_prices: [Amount]}]
            children:
              - template: Ui/Amount
                components: [Main.UI.Shop.CurrencyPriceVisualizer: {_text: Label, _icon: Icon}])");
    // Lies between the two prices of Chain, so 10 can be paid and 20 cannot, whether or not the 10
    // has been spent.
    Coins().SetCount(15);
    world.Spawn(R"(
        components: [Main.UI.Shop.SelectionContext: {Context: [Worn, Locked, Steps, Bare]}]
        children:
          - {name: Worn, template: Row, components: [ShopItemUI: {Item: $Shop/Fire}]}
          - {name: Locked, template: Row, components: [ShopItemUI: {Item: $Shop/Ice, SelectContext: /}]}
          - {name: Steps, template: Row, components: [ShopItemUI: {Item: $Chain}]}
          - {name: Bare, template: Row, components: [ShopItemUI: {Item: $Vault, SelectContext: /}]})");
    world.RunFrames();
    const auto isSeen = [&](const char* path) {
        return world.Get<engine::CanvasGroup>(path).Alpha() > 0;
    };
    EXPECT_TRUE(isSeen("Worn/Mark"));
    EXPECT_FALSE(isSeen("Locked/Price"));
    // Selecting a locked row only previews it, yet the mark still moves there from Worn.
    world.Get<ShopItemUI>("Locked").Select();
    EXPECT_FALSE(isSeen("Worn/Mark"));
    EXPECT_TRUE(isSeen("Locked/Mark"));
    // Goes from one locked row to another and back, to show that a preview also clears the mark of
    // the preview before it.
    world.Get<ShopItemUI>("Bare").Select();
    world.Get<ShopItemUI>("Locked").Select();
    EXPECT_FALSE(isSeen("Bare/Mark"));

    const engine::Text& price = world.Get<engine::Text>("Steps/Price/Amount/Label");
    // The free starting step is already behind, so the row prices the one after it.
    EXPECT_EQ(price.GetText(), "10");
    EXPECT_EQ(price.GetColor(), engine::kWhite);
    // Here selecting buys the step for 10, and the row moves on to the price of 20.
    world.Get<ShopItemUI>("Steps").Select();
    EXPECT_EQ(price.GetText(), "20");
    EXPECT_NE(price.GetColor(), engine::kWhite);
}

TEST_F(ProgressionTest, ACurrencyBarIsFullAtTheStartCountEvenWhenThatIsZero) {
    const auto bar = world.Spawn<engine::Image>(R"(
        components:
          - Image
          - ImageFillView: {FillingImage: .}
          - CurrencyProgressPresenter:
              {ObservableCurrency: $Currencies/Coins, _image: ., _progressVisualizer: .})");
    // Set before SetCount, since the bar is read right after the count changes: 10 of 40 is 0.25,
    // which a float holds exactly.
    Coins().StartCount = 40;
    Coins().SetCount(10);
    EXPECT_EQ(bar->FillAmount(), 0.25f);
    // Dividing by a start count of zero gives no usable share, so the bar is expected to be full.
    Coins().StartCount = 0;
    Coins().SetCount(0);
    EXPECT_EQ(bar->FillAmount(), 1.0f);
}

// Does without the fixture because each case needs a new world. The table lists what must remain
// after one switch is turned off; EnableMetaGame takes all three features with it.
TEST(MetaGameSwitches, EachTakesAwayExactlyItsFeature) {
    const struct {
        const char* off;
        bool quests, daily, skins;
    } cases[] = {
        {"EnableMetaGame", false, false, false},
        {"_enableQuests", false, true, true},
        {"_enableStickyFactor", true, false, true},
        {"_enableSkinsShop", true, true, false},
    };
    for (const auto& [off, quests, daily, skins] : cases) {
        test::World world;
        world.Write("Configs/MetaGameConfig",
                    fmt::format("{{type: MetaGameConfig, {}: false}}", off));
        StartToTheStartPopup(world);
        EXPECT_EQ(bool(Scenes::FindComponent<QuestsUpdater>()), quests) << off;
        EXPECT_EQ(bool(Scenes::FindComponent<StickyFactorPopup>()), daily) << off;
        EXPECT_EQ(bool(Scenes::Find("StartGamePopup/Content/Menu/Skins")), skins) << off;
    }
}

TEST_F(ProgressionTest, NoDamagedSaveStopsTheGameOrItsPopups) {
    const std::string_view keys[] = {
        "Currency.Coins",
        "Analytics.Coins",
        "Analytics.Level Passed",
        "LeftHandSkins",
        "RightHandSkins",
        "Unlocks.Ice",
        "WinsAfterUnlock",
        "UnlockedCounter",
        "FirstUnlockReceived",
        "TooltipShoved",
        "shop.DailyReward.Upgrades",
        "Meta.Daily.Timer",
        "Meta.Daily.CanTake",
        "Meta.Daily.LEarnCount",
        "Quests.Count",
        "Quests.0",
        "Meta.QuestsRefushTime.Daily",
        "Meta.QuestsRefushTime.Weekly",
        "SELECTED_VISUAL_VARIANT",
    };
    // Saves the same garbage under the given keys, restarts, and goes through the popups and an
    // unlock. Only errors fail it, so a warning about an unreadable value is acceptable. The
    // message names just the first damaged key.
    const auto expectPlayable = [this](std::span<const std::string_view> damaged, auto garbage) {
        SaveSystem::DeleteAll();
        // Comes before the damage, so a damaged Quests.Count replaces it, while a damaged Quests.0
        // still goes with a count of one.
        SaveSystem::Save("Quests.Count", 1);
        for (const std::string_view key : damaged) {
            SaveSystem::Save(key, garbage);
        }
        // Makes the game read the damaged values afresh instead of going on with what it holds in
        // memory.
        world.Restart();
        Scenes::Load("Game");
        world.RunFrames(2);
        Open<StickyFactorPopup>().CollectButton();
        Open<QuestsPopup>();
        Open<SkinsPopup>();
        UnlockHandler::TryShowUnlockProgress();
        world.RunFrames(3);
        EXPECT_THAT(world.TakeLog(engine::LogLevel::Error), testing::IsEmpty())
            << garbage << " under " << damaged.front();
    };
    for (const std::string_view& key : keys) {
        // One key at a time, so a failure points to its key. The text has an unclosed brace and a
        // byte that never occurs in UTF-8.
        expectPlayable({&key, 1}, "{\xff oops");
    }
    // All keys at once, at both ends of an int, where counting on by one or negating could
    // overflow.
    expectPlayable(keys, INT_MAX);
    expectPlayable(keys, INT_MIN);
    // This parses as JSON, so it gets past the syntax check and tests how values out of range are
    // handled, such as a negative index.
    expectPlayable(keys, R"({"SelectedIndex":-9,"Type":7,"DataForSerializable":-1})");
}

}  // namespace
}  // namespace meta
