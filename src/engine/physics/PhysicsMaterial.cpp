/*
 * Names the two surface values, friction and bounciness, as fields of the asset.
 */
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction);
    type.Field("bounciness", &PhysicsMaterial::bounciness);
}

}  // namespace engine
