#pragma once

#include "engine/core/Handler.h"
#include "engine/scene/Component.h"

namespace shell {

/// The part of the camera rig that moves.
class CameraMover : public engine::Component {
public:
    static void Describe(engine::Type<CameraMover>& type);

    /// Tweens `speed` (0..1) of the way to the point over `time` seconds, in the physics steps.
    void MoveTowards(engine::Vec3 target, float speed, float time, engine::Action onComplete = {});
    engine::Vec3 GetTargetPosition(engine::Vec3 movement) const {
        return movement * _availableDirections;
    }

private:
    engine::Vec3 _availableDirections = engine::kOne;  ///< A factor on each axis of a goal.
};

}  // namespace shell
