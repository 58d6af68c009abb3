/*
 * Tests whether something is in a cell's place, and keeps track of what the cell holds. The two
 * tests share one mark: once either sets it, both return it without looking again. Without a
 * `cellObj` they have no position to test and give the mark as it is.
 */
#include "kit/generators/InnerCell.h"

namespace kit {

using engine::Vec3;

namespace {

Vec3 CenterOf(const engine::Collider& collider) {
    if (const engine::Ref<engine::RigidBody> body = collider.AttachedBody()) {
        return body->Position() + body->Rotation() * body->CenterOfMass();
    }
    return collider.WorldBounds().Center();
}

/// Seen from inside, the way to the surface leads away from the centre, or has no length.
bool IsInside(Vec3 point, const engine::Collider& collider) {
    const Vec3 closest = collider.ClosestPoint(point);
    // For a sphere of radius 1 at the origin and a point at x = 2, the vectors are (1, 0, 0) and
    // (-1, 0, 0): 180 degrees, so outside.
    return engine::Angle(closest - CenterOf(collider), closest - point) < 90.0f;
}

}  // namespace

bool InnerCell::GetIsCollidedWithColliders(
    std::span<const engine::Ref<engine::Collider>> colliders) {
    if (!isCollidedWithSomething && cellObj) {
        for (const engine::Ref<engine::Collider>& collider : colliders) {
            isCollidedWithSomething |= IsInside(cellObj->GetTransform().Position(), *collider);
        }
    }
    return isCollidedWithSomething;
}

bool InnerCell::GetIsCollidedWithTrans(const engine::Transform& otherTrans) {
    if (!isCollidedWithSomething && cellObj) {
        const Vec3 position = cellObj->GetTransform().Position();
        isCollidedWithSomething = glm::distance(position, otherTrans.Position()) < kRadius;
    }
    return isCollidedWithSomething;
}

void InnerCell::PutObjectInside(engine::Ref<engine::Object> object, bool makeChild) {
    innerObj = object;
    if (makeChild) {
        // Needs a `cellObj`, which the other path does without.
        object->GetTransform().SetParent(cellObj->GetTransform());
    }
}

}  // namespace kit
