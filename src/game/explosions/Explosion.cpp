/*
 * Runs one sphere query around the source and calls back for each collider found, passing the
 * aimed-at part along unchanged; what happens to a body is up to the callback.
 */
#include "game/explosions/Explosion.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace game {

void Explosion::Describe(engine::Type<Explosion>& type) {
    type.Namespace("Misc.Entities");
    type.Field("Radius", &Explosion::Radius);
}

void Explosion::Boom(engine::Transform& source, engine::LayerMask layerMask,
                     const Callback& onExplosion, engine::Ref<engine::Transform> targetPart) const {
    // On the stack because explosions nest: an arena's last kill sets off every spell in flight.
    std::array<engine::Ref<engine::Collider>, CacheSize> hits;
    const std::size_t count =
        engine::Physics::OverlapSphere(source.Position(), Radius, hits, {layerMask});
    for (const engine::Ref<engine::Collider>& hit : std::span(hits).first(count)) {
        // Empty references are passed over. The source may have a collider inside its own sphere,
        // so its object is left out.
        if (hit && &hit->BodyObject() != &source.GetObject()) {
            onExplosion(source, hit->BodyObject().GetTransform(), targetPart);
        }
    }
}

}  // namespace game
