#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "kit/generators/CubeAddit.h"

namespace kit {

/// When it starts, walls in each of its children that has a mesh: two pieces to a side, a metre
/// thick, just outside the mesh's bounds. The walls keep to the world's axes, so do not turn the
/// children.
class InnerPlanesAroundCollidersGenerator : public engine::Component {
public:
    static void Describe(engine::Type<InnerPlanesAroundCollidersGenerator>& type);

    void GenerateAroundColliders();
    /// One piece, a unit cube as yet. Gives its holder.
    engine::Ref<engine::Object> CreateColliderObj(
        engine::Transform& parentTrans, std::string_view namePrefix,
        std::span<const CubeAddit::CubePivotPoint> pivots);
    /// Scales an object of size `curObjSize` so that it is `value` long on the flagged axes.
    static void SetObjScaleByMeshSizeInPixels(engine::Object& object, engine::Vec3 curObjSize,
                                              float value, bool isX, bool isY, bool isZ);

    float genHeight = 5.0f;  ///< In the child's space.
    bool isNeedShowGeneratedMesh = false;
    std::vector<engine::Ref<engine::Object>> colliderObjectsInside;  ///< Every piece's holder.

    // Nothing reads these.
    float genScaleCoef = 0.3f;
    engine::LayerMask floorLayerMask;

private:
    void OnStart() override { GenerateAroundColliders(); }
    /// `extents` are those of the floor's mesh.
    void WallIn(engine::Transform& floor, engine::Vec3 extents);
};

}  // namespace kit
