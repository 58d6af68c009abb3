#pragma once

#include "engine/core/Handler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace game {

/// Finds the bodies within reach of a point.
class Explosion {
public:
    /// Takes the source, a body that was found, and the body part that was aimed at, if any.
    using Callback =
        engine::Handler<engine::Transform&, engine::Transform&, engine::Ref<engine::Transform>>;

    static constexpr std::size_t CacheSize = 256;  ///< Further colliders are passed over.

    static void Describe(engine::Type<Explosion>& type);

    Explosion() = default;
    explicit Explosion(float radius) : Radius(radius) {}

    /// Reports every body but the source's own, once for each of its colliders in reach. The
    /// callback may set off other explosions. Allocates nothing.
    void Boom(engine::Transform& source, engine::LayerMask layerMask, const Callback& onExplosion,
              engine::Ref<engine::Transform> targetPart) const;

    float Radius = 0.0f;  ///< Metres.
};

class IExplosionParameters {
public:
    virtual ~IExplosionParameters() = default;

    virtual int Damage() const = 0;
    virtual float Radius() const = 0;
    virtual float Force() const = 0;
};

class ExplosionParameters final : public IExplosionParameters {
public:
    ExplosionParameters(int damage, float radius, float force)
        : _damage(damage), _radius(radius), _force(force) {}

    int Damage() const override { return _damage; }
    float Radius() const override { return _radius; }
    float Force() const override { return _force; }

private:
    int _damage;
    float _radius;
    float _force;
};

}  // namespace game
