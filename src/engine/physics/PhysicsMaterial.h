#pragma once

#include "engine/data/Asset.h"

namespace engine {

/// What a collider's surface is like. Where two meet, the geometric mean of their frictions and the
/// greater of their bouncinesses count.
class PhysicsMaterial final : public Asset {
public:
    static void Describe(Type<PhysicsMaterial>& type);

    /// Of a collider with no material.
    static constexpr float kDefaultFriction = 0.6f;

    float friction = kDefaultFriction;
    float bounciness = 0.0f;  ///< The share of its speed that a body keeps in a bounce, 0..1.
};

}  // namespace engine
