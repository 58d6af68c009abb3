#pragma once

#include <vector>

#include "combat/paths/IPathProvider.h"
#include "engine/scene/Component.h"
#include "foundation/serialization/InterfaceReference.h"

namespace game {

/// A stretch of a level: the path to one arena.
class LevelSegment : public engine::Component {
public:
    static void Describe(engine::Type<LevelSegment>& type);

    engine::Ref<combat::IPathProvider> PathProvider() const { return _path.Value(); }
    /// Only the first is ever followed.
    const std::vector<engine::Ref<LevelSegment>>& NextSegments() const { return _nextSegments; }

private:
    foundation::InterfaceReference<combat::IPathProvider> _path;
    std::vector<engine::Ref<LevelSegment>> _nextSegments;
};

/// The root of a level. The player is put at the start of the first segment's path, and does not
/// walk that one.
class SegmentableLevel : public engine::Component {
public:
    static void Describe(engine::Type<SegmentableLevel>& type);

    engine::Ref<LevelSegment> StartSegment() const { return _startSegment; }

private:
    engine::Ref<LevelSegment> _startSegment;
};

}  // namespace game
