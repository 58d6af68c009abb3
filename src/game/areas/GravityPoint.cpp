/*
 * Pulls physics bodies toward an origin and wakes body groups on contact. Each physics step asks
 * the provider for its current targets, so groups that come or go are picked up without any
 * registration here. The collider component works independently of the pull and treats triggers
 * and solid contacts alike.
 */
#include "game/areas/GravityPoint.h"

#include "combat/physics/EntityPhysics.h"
#include "engine/physics/Collider.h"
#include "game/areas/PhysicsEntityProviders.h"

namespace game {

namespace {

constexpr engine::Vec3 kBuoyancy{0.0f, 5.0f, 0.0f};

}  // namespace

void GravityPoint::Describe(engine::Type<GravityPoint>& type) {
    type.Field("_targetsProvider", &GravityPoint::_targetsProvider);
    type.Field("_origin", &GravityPoint::_origin);
    type.Field("_power", &GravityPoint::_power);
    type.Field("_minRange", &GravityPoint::_minRange);
    type.Field("_mode", &GravityPoint::_mode);
    type.Operation("ApplyGravity", &GravityPoint::ApplyGravity);
}

void GravityPoint::ApplyGravity() {
    const PhysicsEntityList* targets = _targetsProvider->GetTargets();
    if (targets == nullptr) {
        return;
    }
    for (const auto& entity : *targets) {
        for (const auto& body : entity->Bodies) {
            const engine::Vec3 way = OriginPoint() - body->Position();
            // Comparing squares avoids a root: the default 0.5 means about 0.71 m. A nearer body
            // gets no lift either.
            if (engine::SqrLength(way) >= _minRange) {
                // Normalizing makes the pull equally strong at any distance. With the defaults, a
                // body straight below gets 5 + 0.66 = 5.66 upward.
                body->AddForce(kBuoyancy + engine::Normalized(way) * _power, _mode);
            }
        }
    }
}

void GravityPointCollider::OnTriggerEnter(engine::Collider& other) {
    if (const auto entity = other.GetComponent<combat::EntityPhysics>()) {
        entity->Enable();
    }
}

void GravityPointCollider::OnCollisionEnter(const engine::Collision& collision) {
    OnTriggerEnter(collision.collider);
}

}  // namespace game
