#pragma once

#include "foundation/events/GameEvent.h"
#include "shell/loop/GameStateHandler.h"

namespace shell {

/// Passes the start and the end of play, from the GameStateHandler on this object, to asset
/// channels.
class SoGameEventsProvider : public engine::Component {
public:
    static void Describe(engine::Type<SoGameEventsProvider>& type);

private:
    void OnCreate() override { _handler = GetComponent<GameStateHandler>(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStarted();
    void OnGameEnded();

    engine::Ref<foundation::VoidEvent> _gameStarted;  ///< Optional.
    engine::Ref<foundation::VoidEvent> _gameEnded;    ///< Optional.
    engine::Ref<GameStateHandler> _handler;
};

}  // namespace shell
