/*
 * Builds eight wall pieces around each child that has a mesh. For each row of the piece table,
 * WallIn gets a unit cube under a holder, moves the holder to a corner of the mesh's bounds and
 * stretches it to the middle of the side. The holder's origin is the piece's inner bottom corner,
 * so scaling leaves that corner in place. Every run adds new pieces to `colliderObjectsInside` and
 * removes none.
 */
#include "kit/generators/InnerPlanesAroundCollidersGenerator.h"

#include <array>

#include "engine/render/MeshRenderer.h"

namespace kit {

using engine::Object;
using engine::Ref;
using engine::Vec3;
using Generator = InnerPlanesAroundCollidersGenerator;

namespace {

using enum CubeAddit::CubePivotPoint;

/// Half a side: it grows from a corner to the side's middle.
struct Piece {
    std::string_view name;
    std::array<CubeAddit::CubePivotPoint, 3> pivots;
    Vec3 corner;  ///< In extents.
    bool alongX;
};

// The pivots name the corner of the cube that stays put. "LeftUp" has (0.5, -0.5, -0.5), so its
// cube reaches from the holder 1 to the left, 1 up and 1 along +z, towards the side's middle.
constexpr Piece kPieces[] = {
    {"LeftUp", {BACK, DOWN, RIGHT}, {-1, 0, -1}, false},
    {"LeftDown", {FORWARD, DOWN, RIGHT}, {-1, 0, 1}, false},
    {"UpLeft", {BACK, LEFT, DOWN}, {-1, 0, 1}, true},
    {"UpRight", {BACK, RIGHT, DOWN}, {1, 0, 1}, true},
    {"RightUp", {BACK, DOWN, LEFT}, {1, 0, -1}, false},
    {"RightDown", {FORWARD, DOWN, LEFT}, {1, 0, 1}, false},
    {"DownLeft", {FORWARD, LEFT, DOWN}, {-1, 0, -1}, true},
    {"DownRight", {FORWARD, RIGHT, DOWN}, {1, 0, -1}, true},
};

}  // namespace

void Generator::Describe(engine::Type<Generator>& type) {
    type.Field("genHeight", &Generator::genHeight);
    type.Field("genScaleCoef", &Generator::genScaleCoef);
    type.Field("isNeedShowGeneratedMesh", &Generator::isNeedShowGeneratedMesh);
    type.Field("floorLayerMask", &Generator::floorLayerMask);
    type.Operation("GenerateAroundColliders", &Generator::GenerateAroundColliders);
}

void Generator::GenerateAroundColliders() {
    // The pieces go below the child, not below this object, so the count does not change while the
    // loop runs.
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        engine::Transform& child = GetTransform().Child(index);
        if (const auto renderer = child.GetComponent<engine::MeshRenderer>()) {
            WallIn(child, renderer->GetMesh()->GetBounds().Extents());
        }
    }
}

Ref<Object> Generator::CreateColliderObj(engine::Transform& parentTrans,
                                         std::string_view namePrefix,
                                         std::span<const CubeAddit::CubePivotPoint> pivots) {
    const Ref<Object> holder =
        CubeAddit::CreateCubeWithPivotPos(CubeAddit::CreateMultiPivotsByList(pivots));
    holder->SetName(std::string(namePrefix) + "GenCollider");
    holder->GetTransform().SetParent(parentTrans);
    colliderObjectsInside.push_back(holder);
    return holder;
}

void Generator::SetObjScaleByMeshSizeInPixels(Object& object, Vec3 curObjSize, float value,
                                              bool isX, bool isY, bool isZ) {
    const Vec3 factor = glm::mix(engine::kOne, value / curObjSize, glm::bvec3(isX, isY, isZ));
    object.GetTransform().SetLocalScale(object.GetTransform().LocalScale() * factor);
}

void Generator::WallIn(engine::Transform& floor, Vec3 extents) {
    // The matrix's diagonal gives the world scale only while the floor is not turned. A mirrored
    // floor has it negative.
    const float halfWidth = std::abs(floor.Matrix()[0].x) * extents.x;
    const float halfDepth = std::abs(floor.Matrix()[2].z) * extents.z;
    for (const Piece& piece : kPieces) {
        const Ref<Object> holder = CreateColliderObj(floor, piece.name, piece.pivots);
        engine::Transform& wall = holder->GetTransform();
        wall.SetPosition(floor.PointToWorld(piece.corner * extents));
        // Parenting kept the holder's world size, so under a floor scaled by 2 its local scale is
        // 0.5. With extents of 5 the half width is 10, and 0.5 * 10 = 5 locally is 10 in the
        // world.
        SetObjScaleByMeshSizeInPixels(*holder, engine::kOne, piece.alongX ? halfWidth : halfDepth,
                                      piece.alongX, false, !piece.alongX);
        wall.SetLocalScale({wall.LocalScale().x, genHeight, wall.LocalScale().z});
        // Child 0 is the cube. Hiding its renderer leaves its collider in place.
        wall.Child(0).GetComponent<engine::Renderer>()->SetEnabled(isNeedShowGeneratedMesh);
    }
}

}  // namespace kit
