#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace shell {

/// Whether a level is being played, and whether play is paused.
class GameStateHandler : public engine::Component {
public:
    static void Describe(engine::Type<GameStateHandler>& type);

    /// From "StartGame" to "EndGame". A restart in the middle of a level does not clear it.
    bool IsStarted() const { return _isStarted; }
    /// Only the camera rig heeds this; time runs on.
    bool IsPaused() const { return _isPaused; }
    /// Toggles IsPaused.
    void SetPause() { _isPaused = !_isPaused; }

    engine::Event<> Started;
    engine::Event<> Ended;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnGameStarted();
    void OnGameEnded();

    bool _isStarted = false;
    bool _isPaused = false;
    foundation::EventDisposal _dispose;
};

}  // namespace shell
