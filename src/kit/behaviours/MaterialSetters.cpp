/*
 * Applies one configured material to a stored list of renderers, or of colliders. SetMaterial
 * walks the list as it stands and does not search the hierarchy, so a component added below the
 * object later is left out until the list is filled anew.
 */
#include "kit/behaviours/MaterialSetters.h"

namespace kit {

void MaterialSetter::Describe(engine::Type<MaterialSetter>& type) {
    type.Field("_material", &MaterialSetter::_material);
    type.Field("_renderers", &MaterialSetter::_renderers);
    type.Operation("SetMaterial", &MaterialSetter::SetMaterial);
}

void MaterialSetter::SetMaterial() {
    for (const engine::Ref<engine::Renderer>& renderer : _renderers) {
        renderer->SetMaterial(_material);
    }
}

void PhysicsMaterialSetter::Describe(engine::Type<PhysicsMaterialSetter>& type) {
    type.Field("_material", &PhysicsMaterialSetter::_material);
    type.Field("_colliders", &PhysicsMaterialSetter::_colliders);
    type.Operation("SetMaterial", &PhysicsMaterialSetter::SetMaterial);
}

void PhysicsMaterialSetter::SetMaterial() {
    for (const engine::Ref<engine::Collider>& collider : _colliders) {
        collider->SetSurfaceMaterial(_material);
    }
}

}  // namespace kit
