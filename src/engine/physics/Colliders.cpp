/*
 * Builds the Bullet shapes of the box, sphere, capsule and mesh colliders. The world scale goes
 * into the dimensions themselves, and a center that is off the origin is returned beside the
 * shape, scaled likewise. The fields are registered with ShapeChanged, so that a change to them
 * leads to a new shape.
 */
#include "engine/physics/Colliders.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/Shape.h"
#include "engine/render/Mesh.h"

namespace engine {

using physics::Shape;
using physics::ToBullet;

namespace {

/// In metres. Bullet is slow and unsteady where two shapes touch with no margin between them.
constexpr float kMeshMargin = 0.005f;

// The points are taken relative to the middle of the scaled bounds, which is returned as the
// shape's offset.
Shape HullOf(const Mesh& mesh, Vec3 scale) {
    const Vec3 center = mesh.GetBounds().Center() * scale;
    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vec3& vertex : mesh.Vertices()) {
        // False puts off the bounding box, which is computed once at the end, after the margin
        // that it includes.
        hull->addPoint(ToBullet(vertex * scale - center), false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(kMeshMargin);
    hull->recalcLocalAabb();
    return {hull, center};
}

Shape TrianglesOf(const Mesh& mesh, Vec3 scale) {
    // Bullet's shape only points at the triangles, so the two live in one object. The triangles
    // are declared first and so are destroyed last.
    struct Surface {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto surface = std::make_shared<Surface>();
    const auto corner = [&](std::size_t index) {
        return ToBullet(mesh.Vertices()[mesh.Indices()[index]] * scale);
    };
    // Leftover indices that make no full triangle are ignored: 7 of them give 2 triangles.
    for (std::size_t index = 0; index + 2 < mesh.Indices().size(); index += 3) {
        surface->triangles.addTriangle(corner(index), corner(index + 1), corner(index + 2));
    }
    surface->shape.emplace(&surface->triangles, true).setMargin(kMeshMargin);
    // This pointer leads to the shape but shares ownership of the whole Surface, so the triangles
    // live as long as the shape is in use.
    return {std::shared_ptr<btCollisionShape>(surface, &*surface->shape)};
}

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Field("center", &BoxCollider::_center, &BoxCollider::ShapeChanged);
    type.Field("size", &BoxCollider::_size, &BoxCollider::ShapeChanged);
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet takes half extents: a size of 2 becomes 1 each way.
    return {std::make_shared<btBoxShape>(physics::SharpBox(_size * scale * 0.5f)), _center * scale};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<Collider>();
    type.Field("center", &SphereCollider::_center, &SphereCollider::ShapeChanged);
    type.Field("radius", &SphereCollider::_radius, &SphereCollider::ShapeChanged);
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
    // gives 1. Mirrored scales count by their size.
    const Vec3 radii = glm::abs(scale * _radius);
    return {std::make_shared<btSphereShape>(std::max({radii.x, radii.y, radii.z})),
            _center * scale};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<Collider>();
    type.Field("center", &CapsuleCollider::_center, &CapsuleCollider::ShapeChanged);
    type.Field("radius", &CapsuleCollider::_radius, &CapsuleCollider::ShapeChanged);
    type.Field("height", &CapsuleCollider::_height, &CapsuleCollider::ShapeChanged);
    type.Field("axis", &CapsuleCollider::_axis, &CapsuleCollider::ShapeChanged);
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    const int along = static_cast<int>(_axis);
    const Vec3 radii = glm::abs(scale * _radius);
    // The larger of the two axes across the shaft.
    const float radius = std::max(radii[(along + 1) % 3], radii[(along + 2) % 3]);
    // The height includes the round caps, while Bullet wants only the part between them. Height 2
    // with radius 0.5 leaves a shaft of 1; a height of 0.8 leaves 0, which is a sphere.
    const float shaft = std::max(std::abs(scale[along] * _height) - 2.0f * radius, 0.0f);
    const Vec3 center = _center * scale;
    switch (_axis) {
        case CapsuleAxis::X:
            return {std::make_shared<btCapsuleShapeX>(radius, shaft), center};
        case CapsuleAxis::Z:
            return {std::make_shared<btCapsuleShapeZ>(radius, shaft), center};
        default:
            return {std::make_shared<btCapsuleShape>(radius, shaft), center};
    }
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>();
    type.Field("mesh", &MeshCollider::_mesh, &MeshCollider::ShapeChanged);
    type.Field("convex", &MeshCollider::_convex, &MeshCollider::ShapeChanged);
    type.Operation("SetMesh", &MeshCollider::SetMesh);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    ShapeChanged();
}

Shape MeshCollider::MakeShape(Vec3 scale) const {
    if (!_mesh || _mesh->Indices().empty()) {
        return {};
    }
    // A collider with a body gets a hull even when it is not marked convex, because Bullet's
    // triangle mesh shape is meant for static geometry only.
    return _convex || AttachedBody() ? HullOf(*_mesh, scale) : TrianglesOf(*_mesh, scale);
}

}  // namespace engine
