/*
 * Passes a collider's changes on to its Fixture, which stands for it in the physics. A new shape
 * leads to Reshape; a new trigger flag, material or place in the hierarchy leads to Reattach. The
 * spatial queries call Locate first, so that they go by the present transform.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/internal/Fixture.h"

namespace engine {

using physics::Fixture;

void Collider::Describe(Type<Collider>& type) {
    type.Field("trigger", &Collider::_trigger, &Collider::RoleChanged);
    type.Field("material", &Collider::_material, &Collider::RoleChanged);
    type.Operation("SetTrigger", &Collider::SetTrigger);
    type.Operation("SetSurfaceMaterial", &Collider::SetSurfaceMaterial);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    // Setting the same value again does not reattach the fixture.
    if (std::exchange(_trigger, trigger) != trigger) {
        RoleChanged();
    }
}

void Collider::SetSurfaceMaterial(Ref<PhysicsMaterial> material) {
    _material = material;
    RoleChanged();
}

// Searches from the collider's own object upwards and passes over disabled bodies, so a collider
// under a disabled body can belong to one higher up.
Ref<RigidBody> Collider::AttachedBody() const {
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        if (const Ref<RigidBody> body = at->GetComponent<RigidBody>(); body && body->IsEnabled()) {
            return body;
        }
    }
    return nullptr;
}

Object& Collider::BodyObject() const {
    const Ref<RigidBody> body = AttachedBody();
    return body ? body->GetObject() : GetObject();
}

Bounds Collider::WorldBounds() const {
    Fixture& fixture = Fixture::Of(*this);
    fixture.Locate();
    return fixture.WorldBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    Fixture& fixture = Fixture::Of(*this);
    // When the fixture cannot be located, the transform's position stands in for the shape.
    return fixture.Locate() ? physics::ClosestPoint(fixture.GetSolid(), point)
                            : GetTransform().Position();
}

void Collider::ShapeChanged() {
    Fixture::Of(*this).Reshape();
}

void Collider::OnEnable() {
    Fixture::Of(*this).Enable();
}

void Collider::OnDisable() {
    Fixture::Of(*this).Disable();
}

// A new parent can mean another nearest body.
void Collider::OnHierarchyChanged() {
    RoleChanged();
}

void Collider::RoleChanged() {
    Fixture::Of(*this).Reattach();
}

}  // namespace engine
