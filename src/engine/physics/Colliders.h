#pragma once

#include "engine/physics/Collider.h"

// Centres and sizes are in the local space of the collider's object.

namespace engine {

class Mesh;

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

private:
    physics::Shape MakeShape(Vec3 scale) const override;

    Vec3 _center;
    Vec3 _size = kOne;
};

/// Stays round: it takes the greatest of the three scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

private:
    physics::Shape MakeShape(Vec3 scale) const override;

    Vec3 _center;
    float _radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };
ENGINE_ENUM_NAMES(CapsuleAxis, X, Y, Z)

/// Stays round: its radius takes the greater of the two scales across it.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    physics::Shape MakeShape(Vec3 scale) const final;

    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;  ///< From tip to tip.
    CapsuleAxis _axis = CapsuleAxis::Y;
};

/// The triangles of a mesh, or their convex hull. On a body it is always the hull.
/// Triangles have no thickness, so what is small and fast can pass through: prefer boxes for
/// floors.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    Ref<Mesh> GetMesh() const { return _mesh; }
    /// Set the same mesh again after changing its vertices.
    void SetMesh(Ref<Mesh> mesh);

private:
    physics::Shape MakeShape(Vec3 scale) const override;

    Ref<Mesh> _mesh;
    bool _convex = false;
};

}  // namespace engine
