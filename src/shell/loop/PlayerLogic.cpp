/*
 * Answers "PreparePlayer" with "GeneratePlayer", hears that itself, and then sends out the current
 * player with "SetPlayer". Raising "GeneratePlayer" alone therefore hands the player out again
 * without a level being prepared.
 */
#include "shell/loop/PlayerLogic.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/Player.h"

namespace shell {

using foundation::EventManager;
using foundation::MainEnumEvent;

void PlayerLogic::OnCreate() {
    BecomeInstance();
    EventManager::Add<engine::Ref<LevelDataBase>>(MainEnumEvent::PreparePlayer,
                                                  {this, &PlayerLogic::Initialize})
        .AddTo(disp);
    EventManager::Add(MainEnumEvent::GeneratePlayer, {this, &PlayerLogic::GeneratePlayer})
        .AddTo(disp);
}

void PlayerLogic::OnDestroy() {
    disp.Dispose();
}

// The data is not used, but the parameter must stay: "PreparePlayer" reaches just the handlers
// that take this type.
void PlayerLogic::Initialize(engine::Ref<LevelDataBase> /*data*/) {
    EventManager::Invoke(MainEnumEvent::GeneratePlayer);
}

void PlayerLogic::GeneratePlayer() {
    EventManager::Invoke<engine::Ref<Player>>(GenerateEnumEM::SetPlayer, Player::Instance());
}

}  // namespace shell
