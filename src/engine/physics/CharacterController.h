#pragma once

#include "engine/physics/Colliders.h"

namespace engine {

/// A capsule that is walked by hand: it slides along what is solid, and feels no forces.
class CharacterController final : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    /// Moves the transform by as much of the offset as there is room for.
    void Move(Vec3 offset);

    /// Whether the last move ran into ground.
    bool IsGrounded() const { return _grounded; }

private:
    float _slopeLimit = 45.0f;  ///< Degrees. What is steeper is a wall.
    bool _grounded = false;
};

}  // namespace engine
