#pragma once

#include "engine/scene/Component.h"

namespace combat {

/// May bend a movement's direction.
class IMovementModify {
public:
    virtual ~IMovementModify() = default;

    virtual void OverrideDirection(engine::Vec3 startPos, engine::Vec3& dir) = 0;
};

/// A modifier that leaves every direction as it is.
class MovementScreenBorder : public engine::Component, public IMovementModify {
public:
    static void Describe(engine::Type<MovementScreenBorder>& type) {
        type.Namespace("Wendle.Movement");
    }

    void OverrideDirection(engine::Vec3 /*startPos*/, engine::Vec3& /*dir*/) override {}

    /// Component by component.
    static engine::Vec3 Clamp(engine::Vec3 value, engine::Vec3 min, engine::Vec3 max) {
        return {engine::Clamp(value.x, min.x, max.x), engine::Clamp(value.y, min.y, max.y),
                engine::Clamp(value.z, min.z, max.z)};
    }
};

}  // namespace combat
