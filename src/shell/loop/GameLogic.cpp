/*
 * Runs a level from its build to its popup by answering bus events with further events. A restart
 * clears, prepares and builds the current level, counts the attempt and asks for the start popup.
 * Play begins later, when GameScreen raises "StartGame" and the state handler's flag goes up. A
 * win or a fail must find that flag up, takes it down through "EndGame", and leaves a delayed call
 * to open its popup.
 */
#include "shell/loop/GameLogic.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "shell/levels/LevelData.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/GameLoopDelaysConfig.h"
#include "shell/loop/InGameEarnedCurrency.h"
#include "shell/saving/GlobalParameters.h"
#include "shell/saving/PlayerStats.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

using foundation::EventManager;
using foundation::MainEnumEvent;

void GameLogic::Describe(engine::Type<GameLogic>& type) {
    type.Namespace("Core.Game");
    type.Field("States", &GameLogic::States);
    type.Field("_earned", &GameLogic::_earned);
}

void GameLogic::OnReset() {
    States = GetComponentInChildren<GameStateHandler>();
    _earned = GetComponentInChildren<InGameEarnedCurrency>();
}

void GameLogic::OnCreate() {
    BecomeInstance();
    EventManager::Add(MainEnumEvent::NextLevel, {this, &GameLogic::NextLevel}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Restart, {this, &GameLogic::Restart}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Win, {this, &GameLogic::LevelWin}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Fail, {this, &GameLogic::LevelFail}).AddTo(_dispose);
    EventManager::Add(MainEnumEvent::Pause, {this, &GameLogic::SetPause}).AddTo(_dispose);
}

void GameLogic::OnStart() {
    // Raised as an event instead of a plain call to Restart(), so that other listeners to
    // "Restart" hear of the first build too.
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::OnDestroy() {
    _dispose.Dispose();
}

void GameLogic::NextLevel() {
    // The win has already moved the saved position on.
    EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::Restart() {
    PrepareGame();
    StartGame();
}

void GameLogic::LevelWin() {
    // "EndGame" below clears this flag through GameStateHandler, so a repeated "Win", or a "Fail"
    // after it, returns early: with 7 wins saved, two "Win" events in a row give 8, not 9.
    if (!States->IsStarted()) {
        return;
    }
    PlayerStats::SetWinsCount(PlayerStats::WinsCount() + 1.0);
    LevelManager::UnlockNextLevel();
    CallEndGameEvents();
    CallLevelWinEvents();
    // The reward is read when the delay is over, not here, so currency that arrives in the
    // meantime is still in the popup's figure.
    InvokeAtTime(GameLoopDelaysConfig::Instance()->AfterWin, {this, &GameLogic::LevelWinPopup});
}

void GameLogic::LevelFail() {
    if (!States->IsStarted()) {
        return;
    }
    CallEndGameEvents();
    CallLevelFailEvents();
    InvokeAtTime(GameLoopDelaysConfig::Instance()->AfterLose, &LevelFailPopup);
}

void GameLogic::SetPause() {
    States->SetPause();
}

void GameLogic::PrepareGame() {
    using Level = engine::Ref<LevelDataBase>;
    EventManager::Invoke(MainEnumEvent::Clear);
    // The type is spelled out because a handler must take exactly the event's argument type: a Ref
    // to the base class, whatever class the level's data has.
    EventManager::Invoke<Level>(MainEnumEvent::PrepareLevel, LevelManager::CurrentLevelData());
    EventManager::Invoke<Level>(MainEnumEvent::PreparePlayer, LevelManager::CurrentLevelData());
    EventManager::Invoke(MainEnumEvent::PrepareGame);
    LevelManager::Restart();
}

void GameLogic::StartGame() {
    PlayerStats::SetPlaysCount(PlayerStats::PlaysCount() + 1.0);
    GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
    CallStartGameEvents();
}

void GameLogic::CallStartGameEvents() {
    EventManager::Invoke(PopupsEnum::OpenStartGame);
}

void GameLogic::CallEndGameEvents() {
    EventManager::Invoke(GameStatesEM::EndGame);
}

void GameLogic::CallLevelWinEvents() {
    EventManager::Invoke(GameStatesEM::OnWin);
}

void GameLogic::CallLevelFailEvents() {
    EventManager::Invoke(GameStatesEM::OnFail);
}

void GameLogic::LevelWinPopup() {
    SoundPlayer::PlaySoundFx("Win");
    EventManager::Invoke<meta::CurrencyReward>(PopupsEnum::OpenWinPopup, _earned->GenerateReward());
}

void GameLogic::LevelFailPopup() {
    SoundPlayer::PlaySoundFx("Lose");
    EventManager::Invoke(PopupsEnum::OpenLosePopup);
}

}  // namespace shell
