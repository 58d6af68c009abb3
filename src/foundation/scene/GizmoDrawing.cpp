/*
 * Draws a wire box or a sphere at an object's position while gizmos are shown. Both hooks of the
 * component end in DrawIn, which compares the pass with the mode bits and hands the object's
 * transform to the shape. The shapes set their colour first, then draw.
 */
#include "foundation/scene/GizmoDrawing.h"

namespace foundation {
namespace {

constexpr std::string_view kNamespace = "Core.Utils.Debug.GizmoView";

}  // namespace

void GizmosCube::Describe(engine::Type<GizmosCube>& type) {
    type.Namespace(kNamespace);
    type.Field("gizmosColor", &GizmosCube::gizmosColor);
    type.Field("gizmosSize", &GizmosCube::gizmosSize);
}

void GizmosCube::Draw(const engine::Transform& transform) const {
    engine::Gizmos::SetColor(gizmosColor);
    engine::Gizmos::DrawWireCube(transform.Position(), gizmosSize);
    // The line starts at the centre, so it must be longer than half the depth to show: a depth of
    // 3 gives 6.
    engine::Gizmos::DrawRay(transform.Position(), transform.Forward() * (2.0f * gizmosSize.z));
}

void GizmosSphere::Describe(engine::Type<GizmosSphere>& type) {
    type.Namespace(kNamespace);
    type.Field("Radius", &GizmosSphere::Radius);
    type.Field("gizmosColor", &GizmosSphere::gizmosColor);
}

void GizmosSphere::Draw(const engine::Transform& transform) const {
    engine::Gizmos::SetColor(gizmosColor);
    engine::Gizmos::DrawSphere(transform.Position(), Radius);
}

void GizmoDrawing::Describe(engine::Type<GizmoDrawing>& type) {
    type.Namespace(kNamespace);
    type.Field("Gizmo", &GizmoDrawing::Gizmo);
    type.Field("Mode", &GizmoDrawing::Mode);
}

void GizmoDrawing::DrawIn(ExecutionMode pass) const {
    // A mode of 3 holds both bits and draws in both passes; an unset shape draws nothing.
    if (Gizmo && engine::HasFlags(Mode, pass)) {
        Gizmo->Draw(GetTransform());
    }
}

}  // namespace foundation
