/*
 * Turns face names into offsets from a unit cube's middle, and hangs the cube under a holder at
 * such an offset, which becomes its origin.
 */
#include "kit/generators/CubeAddit.h"

#include <array>

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

using engine::Vec3;

Vec3 CubeAddit::CreatePivot(CubePivotPoint pivot) {
    using namespace engine;
    // The order must match CubePivotPoint, whose value is the index.
    constexpr std::array kDirections{kZero, kLeft, kRight, kUp, kDown, kForward, kBack};
    return kDirections.at(static_cast<std::size_t>(pivot)) * 0.5f;
}

Vec3 CubeAddit::CreateMultiPivotsByList(std::span<const CubePivotPoint> pivots) {
    Vec3 sum;
    for (const CubePivotPoint pivot : pivots) {
        sum += CreatePivot(pivot);
    }
    return sum;
}

engine::Ref<engine::Object> CubeAddit::CreateCubeWithPivotPos(Vec3 pivotPos) {
    const engine::Ref<engine::Object> cube = engine::CreatePrimitive(engine::Primitive::Cube);
    cube->AddComponent<engine::BoxCollider>();
    const engine::Ref<engine::Object> holder = engine::Object::Create("CubeHolder");
    holder->GetTransform().SetPosition(pivotPos);
    // Parenting keeps the cube's world place, so the holder is moved first: at (0.5, 0, 0) it has
    // the cube at local x -0.5.
    cube->GetTransform().SetParent(holder->GetTransform());
    return holder;
}

}  // namespace kit
