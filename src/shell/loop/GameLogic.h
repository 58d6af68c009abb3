#pragma once

#include "foundation/events/EventDisposal.h"
#include "foundation/timing/ExtendedComponent.h"
#include "shell/NewestInstance.h"
#include "shell/loop/GameStateHandler.h"

namespace shell {

class InGameEarnedCurrency;

/// The level cycle. It has no work of its own in a frame; it answers events with events:
///
///     "Restart", "NextLevel" -> "Clear" ... "PrepareGame", the level is built, "OpenStartGame"
///     "Win"  -> "EndGame", "OnWin",  and after a delay "OpenWinPopup"
///     "Fail" -> "EndGame", "OnFail", and after a delay "OpenLosePopup"
///
/// "Win" and "Fail" count only while a level is being played, so a level ends once.
class GameLogic : public foundation::CoreExtendedComponent, public NewestInstance<GameLogic> {
public:
    static void Describe(engine::Type<GameLogic>& type);

    /// Whether a level is being played. Throws when the scene has no GameLogic.
    static bool IsPlaying() { return Instance()->States->IsStarted(); }

    engine::Ref<GameStateHandler> States;

private:
    void OnReset() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void NextLevel();
    void Restart();
    void LevelWin();
    void LevelFail();
    void SetPause();

    static void PrepareGame();
    static void StartGame();
    static void CallStartGameEvents();
    static void CallEndGameEvents();
    static void CallLevelWinEvents();
    static void CallLevelFailEvents();
    void LevelWinPopup();
    static void LevelFailPopup();

    engine::Ref<InGameEarnedCurrency> _earned;
    foundation::EventDisposal _dispose;
};

}  // namespace shell
