/*
 * Forwards the state handler's Started and Ended to two asset channels while enabled, skipping a
 * channel that is not set.
 */
#include "shell/loop/SoGameEventsProvider.h"

namespace shell {

void SoGameEventsProvider::Describe(engine::Type<SoGameEventsProvider>& type) {
    type.Namespace("Main.Game.Events");
    type.Field("_gameStarted", &SoGameEventsProvider::_gameStarted);
    type.Field("_gameEnded", &SoGameEventsProvider::_gameEnded);
}

void SoGameEventsProvider::OnEnable() {
    // There is no null check here, so a GameStateHandler must sit on the same object, where
    // OnCreate() looks for it.
    _handler->Started.Add({this, &SoGameEventsProvider::OnGameStarted});
    _handler->Ended.Add({this, &SoGameEventsProvider::OnGameEnded});
}

void SoGameEventsProvider::OnDisable() {
    // The handler can be destroyed before this component is disabled, so it is tested before the
    // removal.
    if (_handler) {
        _handler->Started.Remove({this, &SoGameEventsProvider::OnGameStarted});
        _handler->Ended.Remove({this, &SoGameEventsProvider::OnGameEnded});
    }
}

void SoGameEventsProvider::OnGameStarted() {
    if (_gameStarted) {
        _gameStarted->Invoke();
    }
}

void SoGameEventsProvider::OnGameEnded() {
    if (_gameEnded) {
        _gameEnded->Invoke();
    }
}

}  // namespace shell
