/*
 * Holds the current segment of a level and decides what follows when an arena's enemies are
 * finished. SetLevel runs StartLevel, which takes the start segment and places the player.
 * EnemyEnded runs NextStage, which either raises Win or waits and then calls StartStageTransition.
 * That one advances the segment and raises SetNextStage, to which PlayerMovementLogic answers by
 * walking the path.
 */
#include "game/levels/SegmentLevelLogic.h"

#include "engine/scene/Transform.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "game/arenas/Arena.h"
#include "game/levels/LevelSegment.h"
#include "shell/loop/GameEvents.h"
#include "shell/loop/Player.h"

namespace game {
namespace {

using foundation::EventManager;

constexpr float kPauseSeconds = 1.0f;

}  // namespace

void SegmentLevelLogic::Describe(engine::Type<SegmentLevelLogic>& type) {
    type.Operation("StartLevel", &SegmentLevelLogic::StartLevel);
    type.Operation("NextStage", &SegmentLevelLogic::NextStage);
    type.Operation("StartStageTransition", &SegmentLevelLogic::StartStageTransition);
}

bool SegmentLevelLogic::IsLastSegment() const {
    return CurrentSegment->NextSegments().empty();
}

void SegmentLevelLogic::StartLevel(engine::Ref<engine::Object> levelObject) {
    StopAllRoutines();
    // The level object must carry a SegmentableLevel whose start segment has a path, since both
    // are used unchecked.
    CurrentSegment = levelObject->GetComponent<SegmentableLevel>()->StartSegment();
    shell::Player::Instance()->GetTransform().SetPosition(
        CurrentSegment->PathProvider()->StartPosition());
}

void SegmentLevelLogic::NextStage() {
    // In a level of two segments, the first EnemyEnded finds a successor and starts the pause; the
    // second finds none and wins.
    if (IsLastSegment()) {
        EventManager::Invoke(foundation::MainEnumEvent::Win);
    } else {
        InvokeAtTime(kPauseSeconds, {this, &SegmentLevelLogic::StartStageTransition});
    }
}

void SegmentLevelLogic::StartStageTransition() {
    // The segment must change before the event, whose listeners read CurrentSegment. On the last
    // segment at(0) would throw, so callers check IsLastSegment first, as NextStage does.
    CurrentSegment = CurrentSegment->NextSegments().at(0);
    EventManager::Invoke(SegmentLevelEvents::SetNextStage);
}

void SegmentLevelLogic::OnCreate() {
    BecomeInstance();
    EventManager::Add<engine::Ref<engine::Object>>(shell::GenerateEnumEM::SetLevel,
                                                   {this, &SegmentLevelLogic::StartLevel})
        .AddTo(_disposal);
    EventManager::Add(EnemyEvents::EnemyEnded, {this, &SegmentLevelLogic::NextStage})
        .AddTo(_disposal);
}

void SegmentLevelLogic::OnDestroy() {
    _disposal.Dispose();
}

}  // namespace game
