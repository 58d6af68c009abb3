/*
 * Opens, taps and closes the game's popups, then does the same for the parts around them: roots,
 * startup and windows. Open() asks the screen for a popup and runs half a second, since a request
 * takes effect a frame later and the opening needs time; Tap() and Click() go through the input
 * queue. Popups are direct children of the screen, so counting its children shows what a close
 * left behind. Many checks repeat a call on purpose, because a second tap can arrive before a
 * closing popup is gone.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/input/InputQueue.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"
#include "foundation/actions/SignalActions.h"
#include "foundation/events/EventManager.h"
#include "meta/economy/Rewards.h"
#include "shell/popups/BonusPopups.h"
#include "shell/popups/GameScreen.h"
#include "shell/popups/LosePopup.h"
#include "shell/popups/PausePopup.h"
#include "shell/popups/PopupBackground.h"
#include "shell/popups/SettingsPopup.h"
#include "shell/popups/UpgradePopup.h"
#include "shell/popups/WinPopup.h"
#include "shell/roots/RootBehavior.h"
#include "shell/roots/TriggerProvider.h"
#include "shell/sound/SoundPlayer.h"
#include "shell/startup/License.h"
#include "shell/startup/MainHandler.h"
#include "shell/startup/MainLoader.h"
#include "shell/windows/WindowController.h"
#include "support/DeviceRecorder.h"
#include "support/World.h"

namespace shell {
namespace {

using engine::Preferences;
using engine::Ref;
using engine::Scenes;
using foundation::EventManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The game's own popups, on a screen with no game behind it.
class Popups : public testing::Test {
protected:
    // A test that restarts the world calls this again, as the old screen went with the old world.
    // With popupsParentToScale set to the screen itself, ObjectsOnScreen() counts popups and their
    // backgrounds.
    void SetUp() override {
        screen =
            world.Spawn<GameScreen>("components: [Canvas, GameScreen: {popupsParentToScale: .}]");
    }

    // The newest popup is the last entry of the list. The returned reference is good only as long
    // as the popup lives, so a test that checks for its removal needs a Ref.
    template <class T>
    T& Open(PopupRequest<T> request = {}) {
        screen->OpenPopup<T>(request);
        world.Run(0.5);
        return *screen->CurrentPopupsP().back().As<T>();
    }

    void Tap(engine::Vec2 pixels) {
        engine::InputQueue::Tap(pixels);
        world.RunFrames(2);
    }

    // Taps the middle of the named object, which must be on the screen, since both lookups are
    // dereferenced unchecked.
    void Click(std::string_view name) { Tap(*engine::Ui::ScreenCenter(*Scenes::Find(name))); }
    int ObjectsOnScreen() const { return screen->GetTransform().ChildCount(); }

    test::World world;
    Ref<GameScreen> screen;
};

// The order is fixed: nothing at the request, the set-up callback in the first frame, Opened once
// the popup is shown, and onClose at the first Close().
TEST_F(Popups, OpenAFrameLaterAndLeaveNothingBehind) {
    std::vector<std::string> steps;
    screen->OpenPopup<PausePopup>({.onOpened =
                                       [&](PausePopup& popup) {
                                           steps.push_back("set up");
                                           popup.Callbacks.Opened.Add(
                                               [&] { steps.push_back("shown"); });
                                       },
                                   .onClose = [&] { steps.push_back("closed"); }});
    EXPECT_EQ(ObjectsOnScreen(), 0);
    world.RunFrames();
    EXPECT_THAT(steps, ElementsAre("set up"));
    world.Run(0.5);

    const Ref<Popup> popup = screen->CurrentPopupsP().back();
    popup->Close();
    // The popup is still on its way out here; the second call must not report another close.
    popup->Close();
    EXPECT_THAT(steps, ElementsAre("set up", "shown", "closed"));
    world.Run(0.5);
    EXPECT_EQ(ObjectsOnScreen(), 0);
    // With no popup left, asking to close the current one throws.
    EXPECT_THROW(screen->CloseCurrentPopup(), std::out_of_range);
}

TEST_F(Popups, AnyCloseIsFinalEvenBeforeTheFirstFrame) {
    int shown = 0;
    int closed = 0;
    screen->OpenPopup<PausePopup>({.onOpened =
                                       [&](PausePopup& popup) {
                                           popup.Callbacks.Opened.Add([&] { ++shown; });
                                           // Closing from inside the set-up callback cancels the
                                           // opening: Opened never fires, but onClose still does.
                                           popup.Close();
                                       },
                                   .onClose = [&] { ++closed; }});
    world.Run(0.5);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(closed, 1);

    // Both other ways of closing report onClose as well, and a Close() after them adds nothing.
    for (void (Popup::*close)() : {&Popup::CloseMute, &Popup::FastClose}) {
        closed = 0;
        Popup& popup = Open<PausePopup>({.onClose = [&] { ++closed; }});
        (popup.*close)();
        popup.Close();
        EXPECT_EQ(closed, 1);
        world.Run(0.5);
    }
}

TEST_F(Popups, ClosingOneUnderneathLeavesTheTopOneItsBackground) {
    for (void (Popup::*close)() : {&Popup::FastClose, &Popup::Close}) {
        Popup& lower = Open<SettingsPopup>({.skipBlackButton = true});
        // The corner lies on the background. With skipBlackButton a tap there is ignored; the same
        // tap closes the PausePopup further down, which was opened without it.
        Tap({5.0f, 5.0f});
        EXPECT_FALSE(lower.IsClosing());

        Open<PausePopup>();
        // CurrentBackground now belongs to the upper popup. Closing the lower one must remove its
        // own background and not simply the newest.
        const Ref<PopupBackground> topBackground = *BaseScreen::CurrentBackground;
        (lower.*close)();
        world.Run(0.5);
        EXPECT_TRUE(topBackground);

        Tap({5.0f, 5.0f});
        world.Run(0.5);
        EXPECT_EQ(ObjectsOnScreen(), 0);
    }

    // One that no screen opened has no entry to take.
    Open<PausePopup>();
    const Ref<PopupBackground> background = *BaseScreen::CurrentBackground;
    world.Spawn<BonusLevelPopup>("components: [BonusLevelPopup]")->Close();
    world.Run(0.5);
    EXPECT_TRUE(background);
}

// Requests made on the older screen land on the newer one: its four objects are two popups with a
// background each.
TEST_F(Popups, TheNewestScreenOpensThemAndCanDropItsNewestBackground) {
    const Ref<GameScreen> older = screen;
    screen = world.Spawn<GameScreen>(R"(
        components:
          - Canvas
          - GameScreen: {popupsParentToScale: .}
          - SendCallbackEventAction: {_onFire: [{call: BaseScreen.ClosePopup}]}
          - SendCallbackEventAction: {_onFire: [{call: BaseScreen.FastClose}]})");
    // Components come in the order they are written, so 0 calls ClosePopup and 1 calls FastClose.
    const auto wired = screen->GetComponents<foundation::SendCallbackEventAction>();
    older->OpenLosePopup();
    older->Settings();
    world.Run(0.5);
    const Ref<PopupBackground> topBackground = *BaseScreen::CurrentBackground;
    ASSERT_EQ(ObjectsOnScreen(), 4);

    wired.at(0)->Fire();
    world.Run(0.5);
    EXPECT_FALSE(topBackground);
    wired.at(1)->Fire();
    // Repeating FastClose must neither fail nor take more away: four objects end as two.
    wired.at(1)->Fire();
    world.RunFrames();
    EXPECT_EQ(ObjectsOnScreen(), 2);

    // Destroys the popup without closing it; FastClose then has to bring the count back to two.
    engine::Destroy(Open<PausePopup>().GetObject());
    world.RunFrames();
    screen->FastClose();
    world.RunFrames();
    EXPECT_EQ(ObjectsOnScreen(), 2);
}

// The errors come out of OpenPopup itself, not a frame later. Names match by case, so "winPopup"
// is not WinPopup, and a listed name asked for as the wrong type fails too.
TEST_F(Popups, OneThatIsNotListedFailsAtTheRequest) {
    EXPECT_THAT([&] { screen->OpenPopup<Popup>("winPopup"); },
                ThrowsMessage<std::exception>("Popup With Name winPopup not exist in config"));
    EXPECT_THAT([&] { screen->OpenPopup<BonusLevelPopup>(); },
                ThrowsMessage<std::exception>(
                    "Popup With Type Main.UI.Popups.BonusLevelPopup not exist in config"));
    EXPECT_THROW(screen->OpenPopup<LosePopup>("WinPopup"), engine::NullReferenceError);
}

TEST_F(Popups, ADoubleTapLeavesALevelOnce) {
    int restarts = 0;
    int pauses = 0;
    EventManager::Add("Restart", [&] { ++restarts; });
    EventManager::Add("Pause", [&] { ++pauses; });
    LosePopup& lose = Open<LosePopup>();
    lose.RestartLevel();
    lose.RestartLevel();
    EXPECT_EQ(restarts, 1);

    PausePopup& home = Open<PausePopup>();
    // Home() also raises Restart, which is why the count goes on to 2 here; the second call adds
    // nothing.
    home.Home();
    home.Home();
    EXPECT_EQ(restarts, 2);
    PausePopup& resume = Open<PausePopup>();
    resume.Resume();
    resume.Resume();
    EXPECT_EQ(pauses, 1);

    int declines = 0;
    const auto bonus = world.Spawn<BonusLevelPopup>("components: [BonusLevelPopup]");
    bonus->Initialize([&] { ++declines; });
    bonus->NoThanks();
    bonus->NoThanks();
    EXPECT_EQ(declines, 1);

    UpgradePopup& upgrade = Open<UpgradePopup>();
    upgrade.NextLevel();
    upgrade.NextLevel();
    // The level number starts at 1 and is saved as text. A second count would have made it "3".
    EXPECT_EQ(Preferences::GetString("LEVELNUM"), "2");
}

TEST_F(Popups, AnAutomaticExitRunsInRealTimeAndStillLeadsToTheUpgrades) {
    // A copy of the real win popup with the timed exit switched on. It keeps the name WinPopup,
    // under which the check at the end looks for it.
    world.Write("Timed",
                "{name: WinPopup, template: Popups/WinPopup, components: [WinPopup: "
                "{_needExitTime: true}]}");
    world.Write("Configs/PopupsConfig",
                "{type: PopupsConfig, PopupsBackground: $Popups/Parts/Background, popups: [$Timed, "
                "$Popups/UpgradePopup]}");
    world.Write("Configs/ShopConfig", "type: ShopConfig");
    // Stops game time, so an exit that waited for scaled time would never come.
    engine::Time::SetScale(0.0f);
    screen->OpenWinPopup({nullptr, 42});
    // At 1.9 seconds the popup still shows its reward; by 2.5 it has left and the upgrades are
    // open, with no tap in between.
    world.Run(1.9);
    EXPECT_EQ(engine::Ui::ShownText(*Scenes::Find("Earned")), "42");
    world.Run(0.6);
    EXPECT_FALSE(Scenes::Find("WinPopup"));
    EXPECT_TRUE(Scenes::Find("UpgradePopup"));
    EXPECT_EQ(Preferences::GetString("LEVELNUM"), "2");
}

TEST_F(Popups, TheSettingsSwitchTheSoundModuleAndComeBackAsTheyWereLeft) {
    Open<SettingsPopup>();
    Click("Sound");
    EXPECT_FALSE(SoundPlayer::SoundEnabled());
    EXPECT_TRUE(SoundPlayer::MusicEnabled());

    // The restart keeps the saved switch, so the next click on Sound turns it on again instead of
    // off.
    world.Restart();
    SetUp();
    Open<SettingsPopup>();
    Click("Sound");
    Click("Music");
    EXPECT_TRUE(SoundPlayer::SoundEnabled());
    EXPECT_FALSE(SoundPlayer::MusicEnabled());
    EXPECT_EQ(Preferences::GetInt("SoundState"), 1);
    // Read with -1 as the default, so that a stored 0 differs from a missing key.
    EXPECT_EQ(Preferences::GetInt("MusicState", -1), 0);
}

TEST_F(Popups, TheFirstStartStopsAtTheTermsAndTheSecondDoesNot) {
    const auto inGame = [] { return Scenes::OpenScenes() == std::vector<std::string>{"Game"}; };
    const auto device = test::DeviceRecorder::Install();
    world.StartGame();
    world.Run(0.5);
    EXPECT_THAT(device->Take(), ElementsAre(HasSubstr("game_default_channel_id"),
                                            HasSubstr("game_important_channel_id")));
    // A tap beside the terms neither dismisses them nor sends anything to the device; the next
    // check would show an extra entry.
    Tap({5.0f, 5.0f});
    Click("Terms");
    EXPECT_THAT(device->Take(), ElementsAre(HasSubstr("https://example.com/")));
    // Reading the terms is not accepting them: three more seconds do not lead into the game.
    EXPECT_FALSE(world.RunUntil(inGame, 3.0));
    Click("Accept");
    EXPECT_TRUE(world.RunUntil(inGame, 5.0));

    // The acceptance is kept in the preferences, so the second start gets through without a tap.
    world.Restart();
    world.StartGame();
    EXPECT_TRUE(world.RunUntil(inGame, 5.0));
}

TEST(Roots, EveryKindEndsUpAsItWasAskedLast) {
    const char* const roots[] = {
        "{type: TransformRoot, _root: Part}",
        "{type: TransformRoot, _root: Part, _activationEffect: ScaleTransformEffect, "
        "_deactivationEffect: LocalMoveTransformEffect}",
        "{type: CanvasGroupRoot, _canvasGroup: Part}",
        "{type: AnimatorRoot, _subRoot: Part, _animator: ., _triggerProvider: .}",
    };
    test::World world;
    // Copied into a std::string, since two plain literals cannot be joined with +.
    for (const std::string root : roots) {
        const auto behavior = world.Spawn<RootBehavior>(R"(
            children: [{name: Part, active: false, components: [CanvasGroup]}]
            components:
              - DelayTriggerProvider
              - Animator: {controller: {states: {Open: {}, Close: {}}}}
              - RootBehavior: {_root: )" + root + "}");
        behavior->Enable();
        // Cuts the opening short, so that Disable() meets a root halfway through its effect. The
        // later request must win.
        world.Run(0.05);
        behavior->Disable();
        world.Run(0.5);
        EXPECT_FALSE(behavior->IsActive()) << root;

        behavior->Enable();
        world.Run(0.5);
        EXPECT_TRUE(behavior->IsActive()) << root;
        // An effect that was interrupted or has hidden the part must not leave it shrunk or
        // transparent once it is shown again.
        EXPECT_EQ(behavior->GetTransform().Child(0).LocalScale(), engine::kOne) << root;
        EXPECT_EQ(behavior->GetComponentInChildren<engine::CanvasGroup>()->Alpha(), 1.0f) << root;
    }
}

TEST(Roots, AClipsEventCompletesOnlyTheLastRequestAndMayBeginTheNext) {
    test::World world;
    const auto trigger =
        world.Spawn<AnimationTriggerProvider>("components: [AnimationTriggerProvider]");
    std::string steps;
    // The next Init replaces this request before the clip's event comes, so its completion never
    // runs.
    trigger->Init({}, [&] { steps += "dropped "; });
    trigger->Init([&] { steps += "show "; },
                  [&] { trigger->Init([&] { steps += "hide "; }, [&] { steps += "hidden"; }); });
    // The completion starts a new request on the same provider, and that one must survive the
    // OnCompleted still running. Hence "hidden" waits for the next event, and a third event finds
    // nothing to complete.
    trigger->OnCompleted();
    EXPECT_EQ(steps, "show hide ");
    trigger->OnCompleted();
    trigger->OnCompleted();
    EXPECT_EQ(steps, "show hide hidden");
}

TEST(Startup, TheAcceptButtonStartsOneLoadAndOnlyTheFirstHandlerOutlivesIt) {
    test::World world;
    world.StartGame();
    const Ref<MainHandler> first = MainHandler::Instance();
    // A second handler removes itself, and the first stays even after the Game scene has replaced
    // the one it began in.
    const auto second = world.Spawn("components: [MainHandler]");
    world.Run(0.5);
    EXPECT_FALSE(second);

    std::vector<std::string> loaded;
    // Added after the start has settled, so the list holds just what the button loads. Two loads
    // would put Game in it twice.
    Scenes::Loaded().Add([&](const std::string& name) { loaded.push_back(name); });
    const auto accept = world.Spawn<AcceptLicenseButton>("components: [AcceptLicenseButton]");
    accept->Accept();
    accept->Accept();
    EXPECT_EQ(MainLoader::Instance()->percents.at(0)->GetText(), "0%");
    EXPECT_EQ(Preferences::GetInt("LicenseAccept"), 1);
    EXPECT_TRUE(world.RunUntil([] { return !MainLoader::Instance(); }, 5.0));
    world.Run(1.0);
    EXPECT_THAT(loaded, ElementsAre("Game"));
    EXPECT_TRUE(first);
}

TEST(Windows, OneOpensByNameAndReportsItsClosing) {
    test::World world;
    // Both windows exist from the beginning but are inactive. OpenWindow picks one by name, lets
    // the caller set it up, and keeps the last callback until the window closes.
    const auto controller = world.Spawn<WindowController>(R"(
        components: [WindowController: {windows: [Win, Fail]}]
        children:
          - {name: Win, components: [WInWindow: {body: .}], active: false}
          - {name: Fail, components: [Text, FailWindow: {body: ., stageText: .}], active: false})");
    bool closed = false;
    controller->OpenWindow<FailWindow>(
        "Fail", [](FailWindow& window) { window.Initialize(); }, [&] { closed = true; });
    EXPECT_FALSE(Scenes::Find("Win"));
    EXPECT_EQ(world.Get<engine::Text>("Fail").GetText(), "Level: 0");

    // Restart() closes the window as well, which is what reports to the callback.
    world.Get<FailWindow>("Fail").Restart();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Scenes::Find("Fail"));
}

}  // namespace
}  // namespace shell
