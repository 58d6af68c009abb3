/*
 * Drives currencies, prices, rewards, tracked variables, the sky and selectable looks through a
 * simulated world. A test writes assets or configs as text, loads or spawns them, acts on them,
 * and reads the outcome from counts, preferences, listeners or the log. The world is a member of
 * the fixture, and GoogleTest builds a fixture for each test, so each one gets a world of its own.
 * Where a value must outlive the session, or a changed config must take effect, the test calls
 * Restart in between.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventManager.h"
#include "meta/economy/MonoProduct.h"
#include "meta/tracking/Trackable.h"
#include "meta/tracking/TrackingExamples.h"
#include "meta/tracking/VariableTracker.h"
#include "meta/visual/SkyboxHandler.h"
#include "meta/visual/VisualConfig.h"
#include "meta/visual/VisualManager.h"
#include "shell/saving/PlayerStats.h"
#include "support/CallRecorder.h"
#include "support/World.h"

namespace meta {
namespace {

using engine::Assets;
using engine::Preferences;
using testing::ElementsAre;
using testing::SizeIs;

// Has one marked and one unmarked field, so the collector test can tell that the attribute is what
// gets a field listed.
struct Scoreboard : engine::Component {
    static void Describe(engine::Type<Scoreboard>& type) {
        type.Field("lap", &Scoreboard::lap).Add(TrackableAttribute{"Best Lap"});
        type.Field("goals", &Scoreboard::goals);
    }

    float lap = 0.0f;
    int goals = 0;
};

// Adds no field of its own; it only offers lap a second time, by inheritance.
struct Stadium : Scoreboard {};

class EconomyTest : public testing::Test {
protected:
    EconomyTest() { world.Write("Gold", "{type: Currency, StartCount: 90}"); }

    // Loads by name on each call, so no test has to keep a reference across a Restart.
    static Currency& Gold() { return *Assets::Load<Currency>("Gold"); }

    test::World world{[](engine::Registry& registry) {
        registry.Add<test::CallRecorder, Scoreboard, Stadium>();
    }};
};

TEST_F(EconomyTest, EachKindOfCurrencyKeepsToItsBoundsAndReportsTheRealChange) {
    struct Case {
        std::string kind;
        int added;
        int count;
        int afterRestart;
    };
    // All start from 90. Adding -95 stops at 0, INT_MAX stops short of overflowing, and 20 is cut
    // to 10 by the limit of 100. The runtime kind may go down to -3, and is back at 90 after a
    // restart because its count is not kept.
    const Case cases[] = {
        {"Currency", -95, 0, 0},
        {"Currency", INT_MAX, INT_MAX, INT_MAX},
        {"LimitedCurrency, MaxCount: 100", 20, 100, 100},
        {"RuntimeCurrency", -93, -3, 90},
    };
    for (const Case& c : cases) {
        // The position in the array gives each case its own asset name, and so its own saved
        // count.
        const std::string name = "Money" + std::to_string(&c - cases);
        world.Write(name, "{StartCount: 90, type: " + c.kind + "}");
        const auto money = Assets::Load<Currency>(name);
        std::vector<int> changes;
        money->CountChanged.Add([&changes](int difference) { changes.push_back(difference); });

        money->Add(c.added);

        EXPECT_EQ(money->Count(), c.count) << c.kind;
        // Exactly one report is allowed per Add, holding the change that took place: -90 for the
        // first case, not the requested -95.
        EXPECT_THAT(changes, ElementsAre(c.count - 90)) << c.kind;
        world.Restart();
        EXPECT_EQ(Assets::Load<Currency>(name)->Count(), c.afterRestart) << c.kind;
    }
    // The saved key is "Currency." plus the asset name; Money2 is the limited case.
    EXPECT_EQ(Preferences::GetInt("Currency.Money2"), 100);
}

TEST_F(EconomyTest, AProductIsSoldOnlyWhenAllItsPricesCanBePaidTogether) {
    // The price adds up to 60 + 40 = 100 gold across a nested price, plus two victories. The key
    // in CurrencyReward begins with a Cyrillic letter, unlike the one in CurrencyPrice, so
    // retyping it makes a different key.
    const auto shop = world.Spawn<MonoProduct>(R"(
components:
  - MonoProduct:
      Product:
        _price:
          type: MultiplePrice
          _prices:
            - {type: CurrencyPrice, Currency: $Gold, Count: 60}
            - {type: MultiplePrice, _prices: [{type: CurrencyPrice, Currency: $Gold, Count: 40}]}
            - {type: GameProgressionPrice, _requiresVictories: 2}
        _reward:
          type: ChestReward
          Rewards: [{type: CurrencyReward, Сurrency: $Gold, Count: 7}]
)");
    // 90 gold covers 60 or 40 alone but not both, and the unchanged count shows that a refused
    // purchase takes no part of the price.
    shell::PlayerStats::SetWinsCount(2);
    shop->Buy();
    EXPECT_EQ(Gold().Count(), 90);

    // Now the gold suffices and the victories do not.
    Gold().SetCount(100);
    shell::PlayerStats::SetWinsCount(1);
    EXPECT_FALSE(shop->Product.TryBuy());

    shell::PlayerStats::SetWinsCount(2);
    EXPECT_TRUE(shop->Product.TryBuy());
    // 100 - 60 - 40 + 7.
    EXPECT_EQ(Gold().Count(), 7);
}

TEST_F(EconomyTest, AButtonsProductRaisesItsEventsInOrderAndNeedsNoPrice) {
    world.Write("Events", "assets: {Count: {type: IntEvent, _value: 7}, Ping: {type: VoidEvent}}");
    const auto shop = world.Spawn<MonoProduct>(R"(
components:
  - CallRecorder
  - IntListener: {_gameEvent: $Events#Count, _eventResponse: [call: CallRecorder.Show]}
  - VoidListener: {_gameEvent: $Events#Ping, _eventResponse: [{call: CallRecorder.Say, with: v}]}
  - MonoProduct:
      Events: {Buy: [{call: CallRecorder.Say, with: .}]}
      Product:
        _price: null
        _reward:
          type: ChestReward
          Rewards:
            - {type: ChestReward, Rewards: [{type: IntEventReward, _event: $Events#Count}]}
            - {type: CustomEventReward, _eventName: Gift}
            - {type: VoidEventReward, _event: $Events#Ping})");
    const auto heard = foundation::EventManager::Add(
        "Gift", engine::Action([shop] { shop->GetComponent<test::CallRecorder>()->Say("g"); }));
    shop->Buy();
    // The chest pays in list order, going into the nested chest first: 7 from the int event, g
    // from Gift, v from Ping. The product's own Buy event comes last and adds the dot.
    EXPECT_EQ(test::CallRecorder::Take(), "7gv.");
}

TEST_F(EconomyTest, ATrackedVariableSumsItsMovesAndIsSavedUnderItsKey) {
    engine::Event<int> changed;
    VariableTracker::StartTrack("Score", 5, changed);
    // A key that is already being tracked cannot be started again.
    EXPECT_THROW(VariableTracker::StartTrack("Score", 5, changed), std::invalid_argument);
    changed.Invoke(3);
    // A float goes to the float fields and leaves the whole-number ones as they were.
    VariableTracker::AddValue("Score", 0.5f);
    changed.Invoke(8);
    VariableTracker::EndTrack("Score");
    // Comes after EndTrack, so it must not count; otherwise the maximum below would be 100.
    changed.Invoke(100);

    world.Restart();
    // The start value counts as added: 5, then down 2 to 3, then up 5 to 8, which gives 10 added
    // and 2 reduced. The comparison is on the whole text, so field names and their order matter
    // too.
    EXPECT_EQ(Preferences::GetString("Analytics.Score"),
              R"({"Key":"Score","Type":0,"MaxIntValue":8,"CurrentIntValue":8,"AddIntValue":10,)"
              R"("ReducedIntValue":2,"MaxFloatValue":0.5,"CurrentFloatValue":0.5,)"
              R"("AddFloatValue":0.5,"ReducedFloatValue":0})");
    EXPECT_EQ(TrackingVariable{"Score"}.GetData().GetValue(TrackingType::Added), 10.0f);
    EXPECT_FALSE(VariableTracker::TryGetData("Unseen"));
}

TEST_F(EconomyTest, ATrackedWholeNumberAndItsSumsStopAtTheEndsOfAnInt) {
    // The running value goes INT_MAX, INT_MAX, -1, INT_MIN, since the second and fourth additions
    // would overflow. The size of INT_MIN does not fit an int either, so the reduced sum ends at
    // INT_MAX.
    for (const int count : {INT_MAX, INT_MAX, INT_MIN, INT_MIN}) {
        VariableTracker::AddValue("Huge", count);
    }
    const VariableData data = TrackingVariable{"Huge"}.GetData();
    EXPECT_EQ(data.CurrentIntValue, INT_MIN);
    EXPECT_EQ(data.MaxIntValue, INT_MAX);
    EXPECT_EQ(data.AddIntValue, INT_MAX);
    EXPECT_EQ(data.ReducedIntValue, INT_MAX);
}

TEST_F(EconomyTest, AnUnreadableVariableStartsAgainFromZero) {
    // The first text cannot be parsed; the second can, but holds a type that is refused. Each text
    // doubles as its key, which keeps the two apart.
    for (const std::string garbage : {"{", R"({"Type":7})"}) {
        Preferences::SetString("Analytics." + garbage, garbage);
        VariableTracker::AddValue(garbage, -4);
        EXPECT_EQ(TrackingVariable{garbage}.GetData().ReducedValue(), 4.0f);
        // One warning, though the variable is both written and read.
        EXPECT_THAT(world.TakeLog(engine::LogLevel::Warning), SizeIs(1));
    }
}

TEST_F(EconomyTest, WithTrackingOffAVariableReadsAsZeroAndNothingIsSaved) {
    world.Write("Configs/AnalyticsConfig",
                "{type: AnalyticsConfig, EnableVariableTracking: false}");
    // The config was written after the world was built, so a restart is needed for it to count.
    world.Restart();
    VariableTracker::AddValue("Score", 5);

    const VariableData data = TrackingVariable{"Score"}.GetData();
    EXPECT_EQ(data.Key, "Score");
    EXPECT_EQ(data.GetValue(TrackingType::Added), 0.0f);
    EXPECT_FALSE(Preferences::HasKey("Analytics.Score"));
}

TEST_F(EconomyTest, WithoutAutoSaveATrackedCurrencyIsSavedOnlyWhenAsked) {
    world.Write("Configs/AnalyticsConfig", "{type: AnalyticsConfig, _isAutoSave: false}");
    world.Restart();
    // The tracked key is the prefix followed by the asset name; the quotes keep the prefix's
    // trailing space.
    world.Spawn(
        "components: [{CurrencyTracker: {KeyPrefix: 'My ', Currencies: [{Currency: $Gold}]}}]");
    // Lets the tracker start before the count moves, so that the 30 is seen as a reduction.
    world.RunFrames();
    Gold().Add(-30);

    EXPECT_EQ(TrackingVariable{"My Gold"}.GetData().ReducedIntValue, 30);
    EXPECT_FALSE(Preferences::HasKey("Analytics.My Gold"));
    VariableTracker::SaveAllDirty();
    EXPECT_TRUE(Preferences::HasKey("Analytics.My Gold"));
}

TEST_F(EconomyTest, TheTrackingExamplesReportAndShowTheirVariables) {
    const auto score = world.Spawn<TrackMaxScoreExample>(R"(
components:
  - Text
  - TrackMaxScoreExample: {Score: 9}
  - TrackVariableVisual:
      {_text: ., _variable: {Key: Main.Meta.Analytics.Example.TrackMaxScoreExample.Score}}
children: [{name: Wolves, components: [Text, WolfKiller: {_text: .}]}])");
    world.RunFrames();
    score->SetScore(4);
    world.Get<WolfKiller>("Wolves").Kill();
    // Disabling ends the tracking, so the 50 must not reach the text. The sum stays 9 because the
    // drop from 9 to 4 adds nothing to it.
    score->SetEnabled(false);
    score->SetScore(50);
    EXPECT_EQ(score->GetComponent<engine::Text>()->GetText(), "current:4 \nmax:9 \nall sum:9");
    EXPECT_EQ(TrackingVariable{"wolfs kills"}.GetData().CurrentIntValue, 1);
}

TEST_F(EconomyTest, AMarkedFieldIsListedOnceThoughASubclassInheritsIt) {
    const std::vector<NonInstalledVariableData> datas = AttributeCollector::GetDatas();
    // Neither the unmarked goals nor the lap inherited by Stadium may add an entry.
    ASSERT_THAT(datas, SizeIs(1));
    EXPECT_EQ(datas[0].DefaultKey, "Best Lap");
    EXPECT_EQ(datas[0].Type, TrackingVariableType::Float);
}

TEST_F(EconomyTest, ASkyGetsACopyOfItsMaterialUnlessTheParametersAreOff) {
    const auto handler =
        world.Spawn<SkyboxHandler>("components: [CameraSky, SkyboxHandler: {_skybox: .}]");
    const engine::CameraSky& sky = *handler->GetComponent<engine::CameraSky>();
    const auto shared = engine::MakeAsset<engine::Material>("Dusk");
    handler->Init({.enabled = false, .material = shared});
    EXPECT_FALSE(sky.GetMaterial());

    handler->Init({.material = shared});
    // Parameters without a material leave the earlier copy in place.
    handler->Init({});
    EXPECT_EQ(sky.GetMaterial()->Name(), "Dusk");
    EXPECT_NE(sky.GetMaterial(), shared);
}

TEST_F(EconomyTest, ObjectsOfALookShowOnlyWhileItIsSelected) {
    // No look has this index, so the selection falls back to the configured start.
    Preferences::SetInt(VisualManager::Key, 99);
    EXPECT_EQ(VisualManager::SelectedVisual(), VisualConfig::Instance()->SelectedFromStart);
    const auto cactus = world.Spawn("components: [{VisualVariant: {_visual: $Looks/Desert}}]");
    world.RunFrames();

    std::vector<bool> shown;
    for (int step = 0; step < 5; ++step) {
        // Read before moving on, so the first entry belongs to the starting look. Desert shows at
        // steps 1 and 4, which means the looks wrap round after three, and that a hidden object
        // still reacts.
        shown.push_back(cactus->IsActive());
        VisualManager::NextVisual();
    }
    EXPECT_THAT(shown, ElementsAre(false, true, false, false, true));
    // A look that is not among the configured ones is refused.
    EXPECT_THROW(VisualManager::SetSelectedVisual(engine::MakeAsset<VisualData>()),
                 std::invalid_argument);
}

}  // namespace
}  // namespace meta
