/*
 * Names for the engine the fields that chain a level together, from the start segment through each
 * following one.
 */
#include "game/levels/LevelSegment.h"

namespace game {

void LevelSegment::Describe(engine::Type<LevelSegment>& type) {
    type.Field("_path", &LevelSegment::_path);
    type.Field("_nextSegments", &LevelSegment::_nextSegments);
}

void SegmentableLevel::Describe(engine::Type<SegmentableLevel>& type) {
    type.Field("_startSegment", &SegmentableLevel::_startSegment);
}

}  // namespace game
