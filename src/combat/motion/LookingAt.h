#pragma once

#include "engine/scene/Component.h"

namespace combat {

/// Turns something toward a direction that others give it.
class LookingAt : public engine::Component {
public:
    static void Describe(engine::Type<LookingAt>& type) {
        type.Namespace("Orvandel.Modules.Motion.Runtime.Looking");
        type.Operation("SetTargetDirection", &LookingAt::SetTargetDirection);
    }

    virtual engine::Vec3 TargetDirection() const = 0;
    /// Of any length; zero stops the turning.
    virtual void SetTargetDirection(engine::Vec3 direction) = 0;
};

}  // namespace combat
