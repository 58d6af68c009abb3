#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace combat {

class Damageable;

/// An entity's hit volume: what an attacker measures its reach against.
class DamageReceiver : public engine::Component {
public:
    static void Describe(engine::Type<DamageReceiver>& type);

    /// The owner, which names itself when it is created.
    engine::Ref<Damageable> Target() const { return _target; }
    void Init(engine::Ref<Damageable> target) { _target = target; }

    /// The point of the volume that is nearest to `sourcePosition`.
    virtual engine::Vec3 ClosestPosition(engine::Vec3 sourcePosition) const = 0;
    float DistanceTo(const engine::Transform& source) const;

private:
    engine::Ref<Damageable> _target;
};

/// The bounding boxes of several colliders; with none, the object's position.
class DamageableBody : public DamageReceiver {
public:
    static void Describe(engine::Type<DamageableBody>& type);

    engine::Vec3 ClosestPosition(engine::Vec3 sourcePosition) const override;

private:
    /// Takes every solid collider here and below.
    void OnReset() override;

    std::vector<engine::Ref<engine::Collider>> _colliders;
};

/// The exact shape of the collider on its object.
class DamageableCollider : public DamageReceiver {
public:
    static void Describe(engine::Type<DamageableCollider>& type);

    engine::Vec3 ClosestPosition(engine::Vec3 sourcePosition) const override;

private:
    void OnCreate() override;

    engine::Ref<engine::Collider> _collider;
};

}  // namespace combat
