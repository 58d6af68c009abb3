/*
 * Exercises quests from being given to being collected, timed out or refused. Quest assets are
 * written as text into a test world, given through the shared QuestManager, and judged by its
 * list, its events, the log and the widgets on screen. Real-time limits move with
 * WallClock::Shift, in-game limits with Tick or with the frames the world runs. Several tests call
 * world.Restart() before checking, so what they assert has to survive it.
 */
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/ui/Text.h"
#include "meta/RealTimeTimer.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestPresentor.h"
#include "shell/saving/SaveSystem.h"
#include "support/World.h"

namespace meta {
namespace {

using namespace std::chrono_literals;
using engine::Assets;
using engine::LogLevel;
using engine::WallClock;
using shell::SaveSystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kEarnTen = "{type: GetScore, _targetScore: 10}";

class QuestTest : public testing::Test {
protected:
    QuestTest() { world.Write("Gold", "{type: Currency}"); }

    // Doubled braces come out of fmt as single ones, and lifeTime is pasted in verbatim, so null,
    // Infinity or a nested mapping will do. The reward key Сurrency begins with a Cyrillic letter,
    // so retyping it in Latin makes a different key.
    void WriteQuest(const std::string& name, std::string_view lifeTime,
                    std::string_view completion = kEarnTen) {
        world.Write("Quests/" + name,
                    fmt::format("{{type: Quest, AttachedVariable: {{Key: Score}}, LifeTime: {}, "
                                "CompletionType: {}, "
                                "Reward: {{type: CurrencyReward, Сurrency: $Gold, Count: 5}}}}",
                                lifeTime, completion));
    }

    // Relies on a newly given quest going to the end of the list. The shared pointer lets a test
    // question the data after its quest has left.
    static std::shared_ptr<QuestData> Give(const std::string& name) {
        QuestManager::GiveQuest(Assets::Load<Quest>("Quests/" + name));
        return QuestManager::QuestsData().back();
    }

    static std::vector<std::string> Running() {
        std::vector<std::string> names;
        for (const auto& data : QuestManager::QuestsData()) {
            names.push_back(data->ScriptableName);
        }
        return names;
    }

    test::World world;
};

TEST_F(QuestTest, EachKindMeasuresFromTheMomentItIsGivenAndItsRowAgrees) {
    struct Case {
        std::string_view completion;
        float progress;
        std::string_view shown;
    };
    // Score is 4 when the quests are given, then goes to 7 and to 1. The rise of 3 gives 3 / 10,
    // the fall of 6 gives 6 / 10, and MaxScore keeps the peak of 7. With an attached start the
    // goal is 4 + 10 = 14, yet progress runs from 4: (7 - 4) / 10 = 0.3. A goal of 4 + 3 = 7 is
    // met at the peak.
    const Case cases[] = {
        {kEarnTen, 0.3f, "3 / 10"},
        {"{type: GetScore, _targetScore: 10, IsPositiveOrNegative: false}", 0.6f, "6 / 10"},
        {"{type: MaxScore, _targetScore: 10}", 0.7f, "7 / 10"},
        {"{type: MaxScore, _targetScore: 10, _isAttachedToStartScore: true}", 0.3f, "7 / 14"},
        {"{type: MaxScore, _targetScore: 3, _isAttachedToStartScore: true}", 1.0f, "Collect!"},
    };
    VariableTracker::UpdateValue("Score", 4);
    for (const Case& c : cases) {
        const std::string name = "Q" + std::to_string(&c - cases);
        WriteQuest(name, "null", c.completion);
        Give(name);
    }
    VariableTracker::UpdateValue("Score", 7);
    VariableTracker::UpdateValue("Score", 1);
    world.Restart();

    const auto row = world.Spawn<QuestPresentor>("{name: Row, template: Popups/Parts/QuestRow}");
    for (const Case& c : cases) {
        // Collecting removes a finished quest, so the case that completes has to stay last in the
        // table, or the later indexes would shift.
        const auto data = QuestManager::QuestsData().at(&c - cases);
        row->UpdateView(data);
        EXPECT_FLOAT_EQ(data->Progress(), c.progress) << c.completion;
        EXPECT_EQ(world.Get<engine::Text>("Row/Bar/Count").GetText(), c.shown);
        row->EarnRewardButton();
        // The second press must pay nothing, which leaves 5 Gold from the one finished quest.
        row->EarnRewardButton();
    }
    EXPECT_EQ(Assets::Load<Currency>("Gold")->Count(), 5);
    EXPECT_THAT(Running(), ElementsAre("Q0", "Q1", "Q2", "Q3"));
}

TEST_F(QuestTest, QuestsRunOutOnTheirOwnClocks) {
    WriteQuest("Hour", "{type: RealTime, Seconds: 3600}");
    WriteQuest("Played", "{type: InGameTime, Seconds: 2}");
    WriteQuest("Open", "Infinity");
    const auto first = Give("Hour");
    Give("Played");
    Give("Played");
    Give("Open");
    WallClock::Shift(30min);
    const auto later = Give("Hour");
    std::vector<int> ranOut;
    QuestManager::CompletionTimeOut->Add([&](const QuestData&, int at) { ranOut.push_back(at); });

    // A clock turned back must neither end a quest nor leave it more than its full hour.
    WallClock::Shift(-24h);
    QuestManager::Tick(0.75f);
    QuestManager::Tick(0.75f);
    EXPECT_THAT(ranOut, IsEmpty());
    EXPECT_EQ(later->TryGetRemainingTime(), 1h);

    // The clock now stands 61 minutes after the first Hour was given and 31 after the second,
    // which leaves 29. The ticks add up to 0.75 + 0.75 + 0.5 = 2 seconds, just enough to end both
    // Played quests.
    WallClock::Shift(24h + 31min);
    QuestManager::Tick(0.5f);
    // Positions are counted as they stood before the removals; counting after each removal would
    // give 0, 0, 0.
    EXPECT_THAT(ranOut, ElementsAre(0, 1, 2));
    EXPECT_EQ(later->TryGetRemainingTime(), 29min);
    EXPECT_EQ(first->TryGetRemainingTime(), 0min);
    world.Restart();
    EXPECT_THAT(Running(), ElementsAre("Open", "Hour"));
}

TEST_F(QuestTest, BadRecordsAreDroppedAndTheRestLoad) {
    WriteQuest("Good", "null");
    WriteQuest("Hidden/Deep", "null");
    // The last record alone is usable. Hidden/Deep exists as an asset, yet its name is refused
    // because it holds a path, and an unknown start type is refused too.
    const std::string_view records[] = {
        "",
        "{oops",
        R"({"ScriptableName":"Gone"})",
        R"({"ScriptableName":"Hidden/Deep"})",
        R"({"ScriptableName":"../Quests/Good"})",
        R"({"ScriptableName":"Good","StartData":{"Type":7}})",
        R"({"ScriptableName":"Good"})",
    };
    SaveSystem::Save("Quests.Count", static_cast<int>(std::size(records)));
    for (const std::string_view& record : records) {
        SaveSystem::Save("Quests." + std::to_string(&record - records), record);
    }
    EXPECT_THAT(Running(), ElementsAre("Good"));
    EXPECT_THAT(world.TakeLog(LogLevel::Warning), SizeIs(6));

    Give("Good");
    EXPECT_THROW(QuestManager::GiveQuest(nullptr), std::invalid_argument);
    world.Restart();
    EXPECT_THAT(Running(), ElementsAre("Good", "Good"));
}

TEST_F(QuestTest, ARefreshReplacesOnlyItsOwnPool) {
    for (const char* name : {"A", "B", "C", "W"}) {
        WriteQuest(name, "null");
    }
    world.Write("Configs/QuestsConfig", R"(
        type: QuestsConfig
        DailyQuests: {Quests: [$Quests/A, $Quests/B, $Quests/C], AddedQuestCount: 2}
        WeeklyQuests: {Quests: [$Quests/W], AddedQuestCount: 2, RefusedTimeSeconds: 604800})");
    world.Spawn("{name: Popup, template: Popups/QuestsPopup}");
    world.RunFrames(2);
    const QuestList first = QuestManager::QuestsData();
    ASSERT_THAT(first, SizeIs(3));
    EXPECT_THAT(world.TakeLog(LogLevel::Warning), SizeIs(1));

    WallClock::Shift(23h);
    QuestManager::Tick(0.0f);
    EXPECT_EQ(QuestManager::QuestsData(), first);

    WallClock::Shift(1h);
    QuestManager::Tick(0.0f);
    // Two draws of two quests from three share at least one, so newness is judged by the data
    // object and not by the name. The weekly quest lasts 604800 seconds, so it stays and moves to
    // the front.
    const auto isNew = testing::Not(testing::AnyOfArray(first));
    EXPECT_THAT(QuestManager::QuestsData(), ElementsAre(first[2], isNew, isNew));
}

TEST_F(QuestTest, TheExampleWindowTicksItsQuestsAndHidesThePanelOfOneThatRanOut) {
    WriteQuest("Short", "{type: InGameTime, Seconds: 2}");
    world.Write("Panel", R"(
        components:
          - Slider
          - QuestPanel: {_name: Any, _description: Any, _startValue: Any, _currentValue: Any,
                         _endValue: Any, _remainingTime: Left, _progress: ., _collectButton: Any}
        children: [{name: Any, components: [Text]}, {name: Left, components: [Text]}])");
    world.Spawn(
        "components: [QuestsWindow: {_panelTemplate: $Panel, _parent: ., _updateDelay: 1}]");
    Give("Short");
    world.Run(1.1);
    EXPECT_EQ(world.Get<engine::Text>("Panel/Left").GetText(), "0:0:1");
    world.Run(1.0);
    EXPECT_FALSE(engine::Scenes::Find("Panel"));
}

TEST_F(QuestTest, AThrowingListenerDoesNotStopTheQuestsClocks) {
    WriteQuest("Played", "{type: InGameTime, Seconds: 2}");
    Give("Played");
    // The exception is thrown in the middle of a change notification; the quest must still run out
    // and the error must reach the log.
    QuestManager::AnyQuestDataChanged->Add([] { throw std::runtime_error("listener failed"); });
    world.Spawn("components: [QuestsUpdater]");
    world.Run(3.0);
    EXPECT_THAT(Running(), IsEmpty());
    EXPECT_THAT(world.TakeLog(LogLevel::Error), testing::Not(IsEmpty()));
}

TEST_F(QuestTest, ATimerIsOutOnlyAfterItsWholeDuration) {
    RealTimeTimer timer("Egg", 60);
    EXPECT_TRUE(timer.IsTimeOut());
    timer.ResetTimerToNow();
    WallClock::Shift(60s);
    // A second timer with the same key sees the first one's start. At exactly 60 seconds the time
    // is not yet out.
    EXPECT_FALSE(RealTimeTimer("Egg", 60).IsTimeOut());
    WallClock::Shift(1s);
    EXPECT_TRUE(timer.IsTimeOut());
    EXPECT_EQ(timer.RemainingTime(), -1s);

    // The largest 64-bit value must read as run out, not overflow or block the timer.
    SaveSystem::Save("Egg", R"({"DataForSerializable":9223372036854775807})");
    EXPECT_TRUE(timer.IsTimeOut());
}

}  // namespace
}  // namespace meta
