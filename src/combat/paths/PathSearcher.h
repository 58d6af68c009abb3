#pragma once

#include "combat/paths/PathFollower.h"

namespace combat {

/// Whenever the follower on its object has no path, puts it on the nearest point of the path whose
/// object is nearest.
class PathSearcher : public engine::Component {
public:
    static void Describe(engine::Type<PathSearcher>& type);

    /// Takes the follower off its path, and stops searching.
    void Deattach();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<IPathFollower> _mover;
};

}  // namespace combat
