/*
 * Keeps the flag that decides whether a win or a fail counts, driven by "StartGame" and "EndGame"
 * from the bus, and passes both on as events of its own.
 */
#include "shell/loop/GameStateHandler.h"

#include "foundation/events/EventManager.h"
#include "shell/loop/GameEvents.h"

namespace shell {

using foundation::EventManager;

void GameStateHandler::Describe(engine::Type<GameStateHandler>& type) {
    type.Namespace("Main.Game");
    type.Operation("SetPause", &GameStateHandler::SetPause);
}

void GameStateHandler::OnCreate() {
    EventManager::Add(GameStatesEM::StartGame, {this, &GameStateHandler::OnGameStarted})
        .AddTo(_dispose);
    EventManager::Add(GameStatesEM::EndGame, {this, &GameStateHandler::OnGameEnded})
        .AddTo(_dispose);
}

void GameStateHandler::OnDestroy() {
    _dispose.Dispose();
}

void GameStateHandler::OnGameStarted() {
    // Set before Started is raised, so that a listener asking IsStarted() gets the new answer;
    // OnGameEnded() keeps the same order.
    _isStarted = true;
    Started.Invoke();
}

void GameStateHandler::OnGameEnded() {
    _isStarted = false;
    Ended.Invoke();
}

}  // namespace shell
