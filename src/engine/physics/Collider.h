#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace physics {
class Fixture;
struct Shape;
}  // namespace physics

/// A shape that bodies run into and queries find, scaled with its transform. It belongs to the
/// nearest body on its object or above, and is static when there is none. While disabled or scaled
/// to zero it is not there.
///
/// The solid colliders of one body collide with the layer and the material of the first of them.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    ~Collider() override;

    /// A trigger stops nothing, and reports what overlaps it (see IContactListener).
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    Ref<PhysicsMaterial> SurfaceMaterial() const { return _material; }
    void SetSurfaceMaterial(Ref<PhysicsMaterial> material);

    /// Unset for a static collider.
    Ref<RigidBody> AttachedBody() const;
    /// The object of the attached body; without one, the collider's own.
    Object& BodyObject() const;

    // These go by the transform as it is now, also while the collider is disabled.

    Bounds WorldBounds() const;
    /// The point itself when it lies inside. A mesh that is not convex has no inside.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    Collider();

    /// To be called when a field that MakeShape reads has changed.
    void ShapeChanged();

private:
    friend class physics::Fixture;

    /// The shape at a world scale, no axis of which is zero.
    virtual physics::Shape MakeShape(Vec3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnHierarchyChanged() final;

    void RoleChanged();

    bool _trigger = false;
    Ref<PhysicsMaterial> _material;
    mutable std::unique_ptr<physics::Fixture> _fixture;  ///< From its first use.
};

}  // namespace engine
