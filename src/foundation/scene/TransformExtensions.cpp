/*
 * Replaces chosen coordinates of a position by reading the whole vector and writing it back with
 * the others unchanged. The setters for local x and local z both go through SetXZPosLocal, which
 * keeps the local y.
 */
#include "foundation/scene/TransformExtensions.h"

namespace foundation {

using engine::Transform;
using engine::Vec3;

void TransformExtensions::SetXPos(Transform& transform, float x) {
    const Vec3 position = transform.Position();
    transform.SetPosition({x, position.y, position.z});
}

void TransformExtensions::SetYPos(Transform& transform, float y) {
    const Vec3 position = transform.Position();
    transform.SetPosition({position.x, y, position.z});
}

void TransformExtensions::SetXPosLocal(Transform& transform, float x) {
    SetXZPosLocal(transform, x, transform.LocalPosition().z);
}

void TransformExtensions::SetYPosLocal(Transform& transform, float y) {
    const Vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, y, position.z});
}

void TransformExtensions::SetZPosLocal(Transform& transform, float z) {
    SetXZPosLocal(transform, transform.LocalPosition().x, z);
}

void TransformExtensions::SetXZPosLocal(Transform& transform, float x, float z) {
    transform.SetLocalPosition({x, transform.LocalPosition().y, z});
}

void TransformExtensions::SetXZPosLocal(Transform& transform, const Transform& source) {
    // The numbers are copied without conversion. Each is relative to its own parent, so under
    // different parents the two can still stand apart in the world.
    SetXZPosLocal(transform, source.LocalPosition().x, source.LocalPosition().z);
}

void TransformExtensions::SetXZpos(Transform& transform, const Transform& source) {
    const Vec3 position = source.Position();
    // World coordinates, with the target's own height kept: a source at (4, 9, 7) moves a target
    // at (1, 2, 3) to (4, 2, 7).
    transform.SetPosition({position.x, transform.Position().y, position.z});
}

}  // namespace foundation
