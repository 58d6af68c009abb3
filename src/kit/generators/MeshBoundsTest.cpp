/*
 * Puts two spheres on opposite edges of a clicked mesh's bounds. OnStart makes them once, and each
 * hit on a mesh moves the same two. The edges are found in the mesh's own space but the distances
 * are taken in the world, so the object's scale counts in what is logged.
 */
#include "kit/generators/MeshBoundsTest.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

using engine::Vec3;

namespace {

engine::Transform& MakeMarker() {
    engine::Transform& marker = engine::CreatePrimitive(engine::Primitive::Sphere)->GetTransform();
    marker.SetLocalScale(Vec3(0.15f));
    return marker;
}

}  // namespace

void MeshBoundsTest::Describe(engine::Type<MeshBoundsTest>& type) {
    type.Field("localXExtent", &MeshBoundsTest::localXExtent);
    type.Field("localYExtent", &MeshBoundsTest::localYExtent);
    type.Field("clickCount", &MeshBoundsTest::clickCount);
}

void MeshBoundsTest::OnStart() {
    marker1 = MakeMarker();
    marker2 = MakeMarker();
}

void MeshBoundsTest::OnFrame() {
    if (!engine::Input::IsMousePressed()) {
        return;
    }
    const engine::Ray ray = engine::Camera::Main()->ScreenRay(engine::Input::MousePosition());
    if (const std::optional<engine::CastHit> hit = engine::Physics::CastRay(ray)) {
        MarkEdges(hit->collider->GetTransform(), hit->point);
    }
    // Changes over even when the click hit nothing or the object has no mesh.
    clickCount = clickCount == 0 ? 1 : 0;
}

void MeshBoundsTest::MarkEdges(const engine::Transform& object, Vec3 point) {
    const auto renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        return;
    }
    const Vec3 axis = clickCount == 0 ? engine::kRight : engine::kForward;
    // With extents of (5, 0, 5) and a hit at local (2, 0, 3), marking along x gives a middle of
    // (0, 0, 3) and edges at (-5, 0, 3) and (5, 0, 3). This takes the bounds to be centred on the
    // mesh's origin.
    const Vec3 middle = engine::ProjectOnPlane(object.PointToLocal(point), axis);
    const Vec3 toEdge = renderer->GetMesh()->GetBounds().Extents() * axis;
    marker1->SetPosition(object.PointToWorld(middle - toEdge));
    marker2->SetPosition(object.PointToWorld(middle + toEdge));
    engine::Log::Info("Distance 1: {}", glm::distance(marker1->Position(), point));
    engine::Log::Info("Distance 2: {}", glm::distance(marker2->Position(), point));
}

}  // namespace kit
