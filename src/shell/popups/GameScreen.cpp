/*
 * Opens the popups of the level cycle and uses their close callbacks to drive the next step.
 * GameLogic's requests arrive over the bus; closing the start popup raises "StartGame", which lets
 * wins and fails count, and closing the unlock popup raises "NextLevel", which makes GameLogic
 * restart. Popups are created a frame after the request, so what their set-up needs is captured by
 * value.
 */
#include "shell/popups/GameScreen.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "meta/skins/SkinData.h"
#include "meta/unlocks/UnlockHandler.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/GameEvents.h"
#include "shell/popups/LosePopup.h"
#include "shell/popups/SettingsPopup.h"
#include "shell/popups/StartGamePopup.h"
#include "shell/popups/UnlockSkinPopup.h"
#include "shell/popups/UpgradePopup.h"
#include "shell/popups/WinPopup.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

using foundation::EventManager;

namespace {

void StartGame() {
    EventManager::Invoke(GameStatesEM::StartGame);
}

/// Once in a player's history: with the first start popup after the first unlock.
void TryShowShopTooltip(StartGamePopup& /*popup*/) {
    using meta::UnlockHandler;
    if (UnlockHandler::FirstUnlockReceived() && !UnlockHandler::ShopTooltipShoved()) {
        EventManager::Invoke("ShowShopTooltip");
        UnlockHandler::SetShopTooltipShoved();
    }
}

}  // namespace

void GameScreen::Describe(engine::Type<GameScreen>& type) {
    type.Namespace("Core.UI.Screens");
    type.Extends<BaseScreen>();
    type.Operation("OpenStartGame", &GameScreen::OpenStartGame);
    type.Operation("OpenLosePopup", &GameScreen::OpenLosePopup);
    type.Operation("OpenUpgradePopup", &GameScreen::OpenUpgradePopup);
    type.Operation("Settings", &GameScreen::Settings);
}

void GameScreen::OpenStartGame() {
    // With no popup there is no close to wait for, so "StartGame" is raised here, still inside
    // GameLogic's restart.
    if (LevelManager::IsTutorialLevelIndex(LevelManager::CurrentLevelIndex())) {
        StartGame();
    } else {
        // A tap on the background closes this popup too, and so starts play, because
        // skipBlackButton is left false.
        Instance()->OpenPopup<StartGamePopup>(
            "StartGamePopup", {.onOpened = &TryShowShopTooltip, .onClose = &StartGame});
    }
}

void GameScreen::OpenLosePopup() {
    // No close callback is given, so closing this popup starts no further step from here.
    Instance()->OpenPopup<LosePopup>("LosePopup", {.skipBlackButton = true});
}

void GameScreen::OpenWinPopup(const meta::CurrencyReward& reward) {
    // The reward is copied into the set-up, which runs in a later frame, when the reference passed
    // in may no longer be valid.
    Instance()->OpenPopup<WinPopup>(
        "WinPopup", {.onOpened = [reward](WinPopup& popup) { popup.Initialize(reward); },
                     .onClose = {this, &GameScreen::OpenUpgradePopup},
                     .skipBlackButton = true});
}

void GameScreen::OpenUpgradePopup() {
    Instance()->OpenPopup<UpgradePopup>("UpgradePopup", {.skipBlackButton = true});
}

void GameScreen::OpenUnlockPopup(engine::Ref<meta::SkinData> data, float progress) {
    // No name is given, so the template is looked up by its class. The Ref is captured and
    // dereferenced when the popup is set up.
    Instance()->OpenPopup<UnlockSkinPopup>({
        .onOpened = [data, progress](UnlockSkinPopup& popup) { popup.Init(*data, progress); },
        .onClose = [] { EventManager::Invoke(foundation::MainEnumEvent::NextLevel); },
        .skipBlackButton = true,
    });
}

void GameScreen::Settings() {
    SoundPlayer::PlaySoundFx("Click");
    // The default request lets a tap on the background close the settings and ties no step to it.
    Instance()->OpenPopup<SettingsPopup>("SettingsPopup");
}

void GameScreen::OnCreate() {
    BecomeInstance();
    EventManager::Add(PopupsEnum::OpenStartGame, {this, &GameScreen::OpenStartGame})
        .AddTo(_disposable);
    EventManager::Add(PopupsEnum::OpenLosePopup, {this, &GameScreen::OpenLosePopup})
        .AddTo(_disposable);
    // The argument type must match the one GameLogic::LevelWinPopup() raises the event with, or
    // the request is not heard.
    EventManager::Add<meta::CurrencyReward>(PopupsEnum::OpenWinPopup,
                                            {this, &GameScreen::OpenWinPopup})
        .AddTo(_disposable);
}

void GameScreen::OnDestroy() {
    _disposable.Dispose();
}

}  // namespace shell
