/*
 * Drives the game loop without a screen, by events and console lines, and checks what comes back:
 * objects in the scene, saved preferences, log lines and device reports. The fixture writes its
 * assets first so that the loop comes up with them, and a test that alters a level does so before
 * Start(). Play() begins a level and ends it, and Built() names the level in force.
 * World::Restart() drops the running game but keeps preferences and written assets, which is how
 * the tests look across runs.
 */
#include <gmock/gmock.h>

#include "engine/console/Console.h"
#include "engine/console/ConsoleView.h"
#include "engine/data/Assets.h"
#include "engine/input/InputQueue.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "meta/economy/Currency.h"
#include "meta/economy/Rewards.h"
#include "meta/tracking/VariableTracker.h"
#include "shell/console/DeveloperTools.h"
#include "shell/levels/LevelData.h"
#include "shell/levels/LevelManager.h"
#include "shell/levels/runner/LegacyRunnerLevelGenerator.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/GameLogic.h"
#include "shell/loop/GameLoopDelaysConfig.h"
#include "shell/loop/Player.h"
#include "support/DeviceRecorder.h"
#include "support/World.h"

namespace shell {
namespace {

using engine::Console;
using engine::LogLevel;
using engine::Preferences;
using engine::Ref;
using engine::Scenes;
using foundation::EventManager;
using foundation::MainEnumEvent;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game's loop with no screen, over two tutorials and three main levels.
class LevelCycle : public testing::Test {
protected:
    LevelCycle() {
        for (const std::string name : {"T0", "T1", "M0", "M1", "M2"}) {
            // The ground object carries the level's name, so Scenes::Find("M0") tells whether that
            // level stands in the scene.
            world.Write("Ground" + name, "name: " + name);
            world.Write(name, "{type: TemplateLevelData, Template: $Ground" + name + "}");
        }
        // Tutorials and main levels share one running index: T0 is 0, T1 is 1, M0 is 2, M1 is 3
        // and M2 is 4.
        world.Write("Configs/LevelsConfig",
                    "{type: LevelsConfig, Tutorial: [$T0, $T1], Main: [$M0, $M1, $M2]}");
        // One second lies between a loss and its popup; the test of the ending steps to 0.9 and
        // then to 1.1 seconds around it.
        world.Write("Configs/GameLoopDelaysConfig", "{type: GameLoopDelaysConfig, AfterLose: 1}");
    }

    void Start() {
        world.Spawn("template: Templates/GameLoop");
        world.RunFrames();
    }

    // The start has to come first, since an ending that arrives while no level is played is
    // ignored.
    static void Play(MainEnumEvent ending) {
        EventManager::Invoke(GameStatesEM::StartGame);
        EventManager::Invoke(ending);
    }

    // After a win this still names the level just played, until the next one has been loaded.
    static std::string Built() { return LevelManager::CurrentLevelData()->Name(); }
    static Ref<meta::Currency> Coins() {
        return engine::Assets::Load<meta::Currency>("Currencies/Coins");
    }

    // The listener keeps its own copy of the name, because the list is gone once this returns.
    // What it appends to heard gives the order of the events.
    void Record(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            EventManager::Add(name, [this, name] { heard.push_back(name); });
        }
    }

    // Declared before world and so destroyed after it: a listener called while the world goes down
    // would still have a list to write to.
    std::vector<std::string> heard;
    test::World world;
};

// The index keeps counting past the last level, and the part after the two tutorials wraps round
// the three main levels: index 5 gives (5 - 2) % 3 = 0, which is M0.
TEST_F(LevelCycle, WinsGoThroughTheTutorialsOnceAndRoundTheMainLevels) {
    Start();
    std::vector<int> announced;
    LevelManager::LevelIndexChanged->Add([&](int index) { announced.push_back(index); });

    for (const std::string expected : {"T1", "M0", "M1", "M2", "M0"}) {
        // Read before the win, because NextLevel replaces the level data behind Built().
        const std::string previous = Built();
        Play(MainEnumEvent::Win);
        EventManager::Invoke(MainEnumEvent::NextLevel);
        EXPECT_TRUE(Scenes::Find(expected));
        EXPECT_FALSE(Scenes::Find(previous));
        EXPECT_EQ(LevelManager::IsTutorialLevelIndex(LevelManager::CurrentLevelIndex()),
                  expected == "T1");
    }

    // The fifth win announces twice: the running index 5, then 2, the place of M0 in the lists.
    EXPECT_THAT(announced, ElementsAre(1, 2, 3, 4, 5, 2));
    EXPECT_EQ(meta::VariableTracker::TryGetData("Level Passed")->GetValue(meta::TrackingType::Max),
              5.0f);
    world.Restart();
    Start();
    EXPECT_EQ(Built(), "M0");
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 5);
    // M0 was built at index 5 once by the last win and once more by the new run, which makes two
    // attempts.
    EXPECT_EQ(Preferences::GetInt("ATTEMPT_COUNT_5"), 2);
}

// The win has already moved the index on, yet the level data is replaced only after LevelLoaded.
// PrepareLevel and LevelLoaded therefore still see T0, while SetLevel carries the new ground, T1.
// A listener that needs the new level has to take it from SetLevel.
TEST_F(LevelCycle, ARestartPreparesInOrderAndItsListenersStillSeeThePreviousLevel) {
    world.Spawn("components: [PlayerLogic]");
    Start();
    Play(MainEnumEvent::Win);
    Record({"Clear", "GeneratePlayer", "PrepareGame", "OpenStartGame"});
    EventManager::Add<Ref<LevelDataBase>>(
        MainEnumEvent::PrepareLevel,
        [&](Ref<LevelDataBase> level) { heard.push_back("PrepareLevel " + level->Name()); });
    EventManager::Add<Ref<engine::Object>>(
        GenerateEnumEM::SetLevel,
        [&](Ref<engine::Object> level) { heard.push_back("SetLevel " + level->Name()); });
    LevelManager::LevelLoaded->Add([&] { heard.push_back("LevelLoaded " + Built()); });

    EventManager::Invoke(MainEnumEvent::Restart);
    EXPECT_THAT(heard, ElementsAre("Clear", "PrepareLevel T0", "GeneratePlayer", "PrepareGame",
                                   "SetLevel T1", "LevelLoaded T0", "OpenStartGame"));
}

TEST_F(LevelCycle, ALevelEndsOnceAndOnlyWhileItIsPlayed) {
    const auto device = test::DeviceRecorder::Install();
    Start();
    Record({"EndGame", "OnWin", "OnFail", "OpenLosePopup"});
    // No level has been started yet, so this win must add nothing to heard.
    EventManager::Invoke(MainEnumEvent::Win);

    Play(MainEnumEvent::Fail);
    // The fail above has ended the level, so this win and the fail after it come too late to raise
    // events or be counted.
    EventManager::Invoke(MainEnumEvent::Win);
    EventManager::Invoke(MainEnumEvent::Fail);
    world.Run(0.9);
    EXPECT_THAT(heard, ElementsAre("EndGame", "OnFail"));
    world.Run(0.2);
    EXPECT_THAT(heard, ElementsAre("EndGame", "OnFail", "OpenLosePopup"));
    EXPECT_FALSE(Preferences::HasKey("WinsCount"));

    EventManager::Invoke(MainEnumEvent::Restart);
    Play(MainEnumEvent::Win);
    // The lost play and the won one leave two entries each, with the result in the second. Take()
    // empties the recorder, so the check further down sees just the last play.
    EXPECT_THAT(device->Take(), ElementsAre(HasSubstr("0"), HasSubstr("Lose"), HasSubstr("0"),
                                            testing::AllOf(HasSubstr("0"), HasSubstr("Win"))));

    device->publisherIsLive = false;
    Play(MainEnumEvent::Win);
    EXPECT_THAT(device->Take(), ElementsAre());
}

// StartGame goes through the two components on the parent to the Began asset, whose listener on a
// child sends "began" back over the EventManager, where Record() hears it. The end of the game
// takes the same way through Ended.
TEST_F(LevelCycle, TheStartAndTheEndOfPlayReachTheirChannels) {
    world.Write("Began", "type: VoidEvent");
    world.Write("Ended", "type: VoidEvent");
    world.Spawn(R"(
        components:
          - GameStateHandler
          - SoGameEventsProvider: {_gameStarted: $Began, _gameEnded: $Ended}
        children:
          - components:
              - CustomVoidSender: {_eventName: began}
              - VoidListener: {_gameEvent: $Began, _eventResponse: [call: CustomVoidSender.Send]}
          - components:
              - CustomVoidSender: {_eventName: ended}
              - VoidListener: {_gameEvent: $Ended, _eventResponse: [call: CustomVoidSender.Send]})");
    Record({"began", "ended"});
    EventManager::Invoke(GameStatesEM::StartGame);
    EventManager::Invoke(GameStatesEM::EndGame);
    EXPECT_THAT(heard, ElementsAre("began", "ended"));
}

TEST_F(LevelCycle, TheRewardIsWhatCameInBetweenTheEndOfTheLevelAndItsPopup) {
    Start();
    // A value no reward here can produce, so a popup that never opened shows up as a failure.
    int shown = -1;
    EventManager::Add<meta::CurrencyReward>(
        PopupsEnum::OpenWinPopup,
        [&](const meta::CurrencyReward& reward) { shown = reward.Count; });
    // Comes before the win and must stay out of the reward.
    Coins()->Add(100);
    Play(MainEnumEvent::Win);
    Coins()->Add(7);
    world.Run(2.9);
    // The popup opens between 2.9 and 3.1 seconds. Taking coins this late shows that the sum is
    // made at the opening: 7 - 2 = 5, where an earlier sum would give 7.
    Coins()->Add(-2);
    world.Run(0.2);
    EXPECT_EQ(shown, 5);
}

TEST_F(LevelCycle, TheNextLevelTakesAwayABackgroundButLeavesTheFog) {
    world.Write("Hills", "name: Hills");
    world.Write("T0", R"(
        type: TemplateLevelData
        Template: $GroundT0
        AdditionsData:
          - ExtensionData: {type: Background, Template: $Hills}
          - ExtensionData: {type: Fog, IsEnable: true, EndDistance: 44})");
    Start();
    LevelManager::Restart();
    world.RunFrames();
    EXPECT_TRUE(Scenes::Find("Hills"));

    // T1 has no additions. Loading it removes the background object of T0, but nothing sets the
    // fog again, so the distance of 44 from T0 stays.
    LevelManager::NextLevel();
    world.RunFrames();
    EXPECT_FALSE(Scenes::Find("Hills"));
    EXPECT_EQ(engine::Atmosphere::Fog().endDistance, 44.0f);
}

TEST_F(LevelCycle, ALevelOfAnotherKindStopsTheRestartBeforeItCounts) {
    // T0 remains a template level, so the win leads from one kind of level to another.
    world.Write("T1", "type: RunnerLevelData");
    Start();
    Play(MainEnumEvent::Win);
    // The exception passes through Invoke to whoever raised the event. Its message says in Russian
    // that this level has another type.
    EXPECT_THAT([] { EventManager::Invoke(MainEnumEvent::Restart); },
                testing::ThrowsMessage<std::exception>("этот уровень имеет другой тип"));
    // The throw comes before the level data is replaced and before another play is counted, so
    // both still describe T0.
    EXPECT_EQ(Built(), "T0");
    EXPECT_EQ(Preferences::GetString("PlaysCount"), "1");
}

TEST_F(LevelCycle, NoLevelIndexCanSpoilTheSave) {
    // A negative saved index reads as 0 and does not stop the start.
    Preferences::SetInt("LevelIndex", -3);
    Start();
    EXPECT_EQ(Built(), "T0");
    for (const char* line :
         {"main.levels.index -1", "main.levels.load -1", "main.levels.load.preview"}) {
        // At index 0 the preview line would step to -1, so it is refused like the two that name -1
        // outright.
        EXPECT_FALSE(Console::Execute(line).succeeded) << line;
        EXPECT_EQ(LevelManager::LevelIndex(), 0);
        EXPECT_EQ(LevelManager::CurrentLevelIndex(), 0);
    }
    world.TakeLog(LogLevel::Error);

    // The largest int still wraps to a level: (2147483647 - 2) % 3 = 2, which is M2. Counting one
    // further would overflow, so the win moves on to M0 and saves its plain place in the lists, 2.
    Console::Execute("main.levels.load 2147483647");
    Play(MainEnumEvent::Win);
    EXPECT_EQ(Preferences::GetInt("LevelIndex"), 2);
}

TEST_F(LevelCycle, TheConsoleJumpsBetweenLevels) {
    Start();
    // The cases run in order, each from where the last one ended. Stepping with load.next and
    // load.preview leaves the saved index at 0, while load and index save theirs as given: 9 is
    // saved as 9 and builds (9 - 2) % 3 = 1, M1. The number 16777219 is odd and above 2^24, so it
    // would not survive a trip through a float.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"load.next", "T1", 0}, {"load.next", "M0", 0}, {"load.preview", "T1", 0},
        {"load M1", "M1", 3},   {"load 9", "M1", 9},    {"load 16777219", "M2", 16777219},
        {"index 4", "M2", 4},   {"restart", "M2", 4},   {"load m0", "M2", 4},
    };
    for (const auto& [line, built, saved] : cases) {
        Console::Execute(std::string("main.levels.") + line);
        EXPECT_EQ(Built(), built) << line;
        EXPECT_EQ(Preferences::GetInt("LevelIndex"), saved) << line;
    }
    // Level names are compared by case, so "m0" finds nothing and changes nothing. It is the one
    // line of the nine that logs an error.
    EXPECT_THAT(world.TakeLog(LogLevel::Error), ElementsAre("level with the name is not exist"));

    // Empties the log, because the check below compares the whole list.
    world.TakeLog(LogLevel::Info);
    Console::Execute("main.levels.printall");
    EXPECT_THAT(world.TakeLog(LogLevel::Info), ElementsAre("tutorials:", "0 : T0", "1 : T1",
                                                           "mains:", "2 : M0", "3 : M1", "4 : M2"));
}

TEST_F(LevelCycle, TheConsoleChangesCoinsAndConfigurationsOnlyByLinesThatFit) {
    // The lines act on shared state in this order. Coins go to 20, then 20 - 50 stops at 0, then 6
    // are added. Currency names must match by case, while names of configurations and their
    // members ignore case and a leading underscore. A currency or member can also be given by its
    // number.
    const std::pair<const char*, bool> lines[] = {
        {"meta.currency.set Coins 20", true},
        {"meta.currency.add 0 -50", true},
        {"meta.currency.all.add 6", true},
        {"meta.currency.add coins 1", false},
        {"meta.currency.set 99 1", false},
        {"cfg.members.set.bool consoleconfig _ENABLEdebugconsole true", true},
        {"cfg.members.set.bool consoleconfig enabledebugconsole false", false},
        {"cfg.members.set<float> GameLoopDelaysConfig 0 0.5", true},
        {"cfg.members.set.int GameLoopDelaysConfig afterwin 9", false},
        {"cfg.members.get NoConfig 0", false},
        {"g.player.immortal true", false},
    };
    for (const auto& [line, fits] : lines) {
        EXPECT_EQ(Console::Execute(line).succeeded, fits) << line;
    }
    // Drops the errors so far; the last check here expects exactly two.
    world.TakeLog(LogLevel::Error);
    EXPECT_EQ(Coins()->Count(), 6);
    // Member 0 is AfterWin, a float, so the float line fits and the int line is refused without
    // storing its 9.
    EXPECT_EQ(GameLoopDelaysConfig::Instance()->AfterWin, 0.5f);
    // The line that would have switched this off was refused, so the earlier true stands.
    EXPECT_EQ(Console::Execute("cfg.members.get consoleconfig EnableDebugConsole").message, "true");

    world.TakeLog(LogLevel::Info);
    Console::Execute("cfg.members.printall consoleconfig");
    Console::Execute("cfg.members.printall levelsconfig");
    Console::Execute("cfg.members.printall saveconfig");
    EXPECT_THAT(world.TakeLog(LogLevel::Info),
                ElementsAre("fields: ", "0 : enabledebugconsole boolean",
                            "1 : isautoenableifdebugbuild boolean", "fields: ", "0 : tutorial list",
                            "1 : main list", "fields: ", "0 : savingbackend isavingtype"));

    // Start() was not called and no player was spawned, so both commands have nothing to act on.
    Console::Execute("g.player.kill");
    Console::Execute("player.damageable");
    EXPECT_THAT(world.TakeLog(LogLevel::Error),
                ElementsAre("Player not found", "player not found"));
}

TEST_F(LevelCycle, TheConsoleNumbersAllConfigurationsInAFixedOrder) {
    std::vector<std::string> lines;
    for (const char* name :
         {"sound",       "vibration",    "visual",       "save",          "metagame",
          "shop",        "stickyfactor", "lefthandskin", "righthandskin", "quests",
          "currency",    "analytics",    "popups",       "levels",        "gameloopdelays",
          "application", "loading",      "spells",       "trajectory",    "fakeshadow",
          "ai",          "console",      "input",        "emojy"}) {
        // The size is read before the line is added, so numbering runs from 0 for sound to 23 for
        // emojy.
        lines.push_back(fmt::format("{} : {}config", lines.size(), name));
    }
    world.TakeLog(LogLevel::Info);
    Console::Execute("cfg.printall");
    EXPECT_EQ(world.TakeLog(LogLevel::Info), lines);

    // Two files now claim the type InputConfig. After the restart the clash is reported in the
    // command's message instead of one silently replacing the other.
    world.Write("Configs/EmojyConfig", "type: InputConfig");
    world.Restart();
    EXPECT_THAT(Console::Execute("cfg.printall").message, HasSubstr("EmojyConfig is taken!"));
}

TEST(DevelopmentBuild, AloneHasTheConsoleAndTheKeysThatSlowTime) {
    // True once Game is the only open scene, so not while another one is still open beside it.
    const auto inGame = [] { return Scenes::OpenScenes() == std::vector<std::string>{"Game"}; };
    test::World world;
    for (const bool development : {true, false}) {
        world.Restart(development);
        // Lets the start pass the terms, which would otherwise wait for a tap.
        Preferences::SetInt("LicenseAccept", 1);
        Preferences::SetInt("LevelIndex", 1);  // A main level: no tutorial works the time.
        world.StartGame();
        ASSERT_TRUE(world.RunUntil(inGame, 5.0));
        world.Run(0.5);
        EXPECT_EQ(Scenes::FindAllComponents<engine::ConsoleView>().size(), development ? 1 : 0);

        engine::InputQueue::KeyStroke(engine::Key::DownArrow);
        world.Run(0.5);
        // In a development build the down key slows time to 0.4 and the up key brings it back; in
        // the other build neither has an effect.
        EXPECT_EQ(engine::Time::Scale(), development ? 0.4f : 1.0f) << development;
        engine::InputQueue::KeyStroke(engine::Key::UpArrow);
        world.Run(0.5);
        EXPECT_EQ(engine::Time::Scale(), 1.0f) << development;
    }
}

TEST_F(LevelCycle, AScreenshotIsNamedAfterTheWallClock) {
    using namespace std::chrono;
    // Built from local_days, so it is local time. In the name, month, day and clock parts fill two
    // digits and the milliseconds four: 123 becomes 0123.
    const auto moment = local_days(2024y / May / 7) + 13h + 45min + 9s + 123ms;
    engine::WallClock::Shift(moment - engine::WallClock::Now());
    EXPECT_EQ(DeveloperTools::GetScreenshotName(), "Screen2024_05_07_13_45_09_0123.png");
}

TEST_F(LevelCycle, TheRunnersTrackGrowsAheadOfThePlayerUpToItsFinish) {
    world.Write("Stretch", "components: [GameElement: {_point: .}]");
    const auto runner = world.Spawn<LegacyRunnerLevelGenerator>(R"(
        components:
          - LegacyRunnerLevelGenerator:
              _root: .
              _createDistance: 20
              _destroyDistance: 25
              _data:
                LevelElements: {startElement: $Stretch, finishElement: $Stretch, gameElements: [$Stretch]})");
    const auto player = world.Spawn<Player>("template: Templates/Player");
    // The generator learns of its player by event, before it is told to generate or update.
    EventManager::Invoke<Ref<Player>>(GenerateEnumEM::SetPlayer, player);
    EventManager::Invoke(GenerateEnumEM::Generate);
    EXPECT_EQ(runner->GetTransform().ChildCount(), 3);

    // Multiples of 5 are exact in a float, so the loop does reach 50 and makes eleven steps.
    for (float z = 0.0f; z <= 50.0f; z += 5.0f) {
        player->GetTransform().SetPosition({0.0f, 0.0f, z});
        EventManager::Invoke(GenerateEnumEM::Update);
        world.RunFrames();
    }
    EXPECT_EQ(runner->FinishPoint->Position().z, 50.0f);
    // The track is as long at the finish as at the start: pieces left behind went away as new ones
    // came.
    EXPECT_EQ(runner->GetTransform().ChildCount(), 3);

    EventManager::Invoke(MainEnumEvent::Clear);
    EXPECT_FALSE(runner->FinishPoint);
}

}  // namespace
}  // namespace shell
