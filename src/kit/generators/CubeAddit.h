#pragma once

#include <span>

#include "engine/scene/Transform.h"

namespace kit {

/// Makes cubes whose origin is on a face, an edge or a corner, so that scaling stretches them away
/// from there.
class CubeAddit {
public:
    enum class CubePivotPoint { MIDDLE, LEFT, RIGHT, UP, DOWN, FORWARD, BACK };

    /// The middle of that face of a unit cube.
    static engine::Vec3 CreatePivot(CubePivotPoint pivot);
    /// The edge or the corner where those faces meet.
    static engine::Vec3 CreateMultiPivotsByList(std::span<const CubePivotPoint> pivots);
    /// A "CubeHolder" at `pivotPos`, whose child "Cube" is a solid unit cube at the world's origin.
    static engine::Ref<engine::Object> CreateCubeWithPivotPos(engine::Vec3 pivotPos);
};

ENGINE_ENUM_NAMES(CubeAddit::CubePivotPoint, MIDDLE, LEFT, RIGHT, UP, DOWN, FORWARD, BACK)

}  // namespace kit
