#pragma once

#include "foundation/events/EventDisposal.h"
#include "foundation/timing/ExtendedComponent.h"
#include "shell/NewestInstance.h"

namespace game {

enum class SegmentLevelEvents {
    SetNextStage,  ///< The player is to walk the current segment's path.
};
ENGINE_ENUM_NAMES(SegmentLevelEvents, SetNextStage)

class LevelSegment;

/// Leads through a level: one segment further for each arena that ends, and a win after the last.
class SegmentLevelLogic : public foundation::ExtendedComponent,
                          public shell::NewestInstance<SegmentLevelLogic> {
public:
    static void Describe(engine::Type<SegmentLevelLogic>& type);

    bool IsLastSegment() const;

    /// Places the player, and drops a transition that the level before left pending.
    void StartLevel(engine::Ref<engine::Object> levelObject);
    /// Wins at once, or moves on after a pause.
    void NextStage();
    void StartStageTransition();

    engine::Ref<LevelSegment> CurrentSegment;

private:
    void OnCreate() override;
    void OnDestroy() override;

    foundation::EventDisposal _disposal;
};

}  // namespace game
