/*
 * Runs the player's walk along a segment's path and tells the rest of the game when it begins and
 * ends. SetNextStage leads through OnStageChanged to MoveBy, which starts the manual controller
 * and gives the path to the follower. The follower's PathCompleted then allows attacks again and
 * asks for a new target. EndGame and the loading of a level both stop the follower and the
 * controller through Halt.
 */
#include "game/levels/PlayerMovementLogic.h"

#include "combat/motion/ManualMovementController.h"
#include "combat/paths/PathFollower.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/levels/LevelSegment.h"
#include "game/levels/SegmentLevelLogic.h"
#include "shell/levels/LevelManager.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/GameLogic.h"

namespace game {

using foundation::EventManager;

void PlayerMovementLogic::Describe(engine::Type<PlayerMovementLogic>& type) {
    type.Field("_follower", &PlayerMovementLogic::_follower);
    type.Field("_manualMovementController", &PlayerMovementLogic::_manualMovementController);
    type.Operation("MoveBy", &PlayerMovementLogic::MoveBy);
    type.Operation("StopMovement", &PlayerMovementLogic::StopMovement);
}

void PlayerMovementLogic::MoveBy(engine::Ref<combat::IPathProvider> pathProvider) {
    EventManager::Invoke("StartMove");
    _manualMovementController->StartMovement();
    _follower->ChangeProvider(pathProvider, 0);
}

void PlayerMovementLogic::StopMovement() {
    EventManager::Invoke("StopMove");
    Halt();
}

void PlayerMovementLogic::Halt() {
    _follower->StopRoute();
    _manualMovementController->StopMovement();
}

void PlayerMovementLogic::OnCreate() {
    EventManager::Add(SegmentLevelEvents::SetNextStage,
                      {this, &PlayerMovementLogic::OnStageChanged})
        .AddTo(_disposal);
    EventManager::Add(shell::GameStatesEM::EndGame, {this, &PlayerMovementLogic::StopMovement})
        .AddTo(_disposal);
    // With no "StopMove", which would wake the new level's enemies before it starts.
    shell::LevelManager::LevelLoaded->Add({this, &PlayerMovementLogic::Halt});
}

// The follower is listened to just while this component is enabled. OnDisable has to name the same
// object and method to take the handler off again, or each enabling would add another.
void PlayerMovementLogic::OnEnable() {
    _follower->PathCompleted.Add({this, &PlayerMovementLogic::OnPathCompleted});
}

void PlayerMovementLogic::OnDisable() {
    // The reference can be empty by the time this is disabled, for instance when the scene is torn
    // down.
    if (_follower) {
        _follower->PathCompleted.Remove({this, &PlayerMovementLogic::OnPathCompleted});
    }
}

void PlayerMovementLogic::OnDestroy() {
    _disposal.Dispose();
}

void PlayerMovementLogic::OnStageChanged() {
    // Outside play a stage change is ignored altogether, and attacks stay as they were.
    if (shell::GameLogic::IsPlaying()) {
        // Attacks go off before MoveBy raises "StartMove". The segment read below is already the
        // new one, because SegmentLevelLogic replaces CurrentSegment before it raises
        // SetNextStage.
        PlayerAttackLogic::SetAttackAllowed(false);
        MoveBy(SegmentLevelLogic::Instance()->CurrentSegment->PathProvider());
    }
}

void PlayerMovementLogic::OnPathCompleted() {
    PlayerAttackLogic::SetAttackAllowed(true);
    // PlayerLookAtAI listens for this event and picks its enemy. It is raised ahead of "StopMove",
    // so the choice of target is asked for before the end of the walk is announced.
    EventManager::Invoke("UpdateTarget");
    EventManager::Invoke("StopMove");
}

}  // namespace game
