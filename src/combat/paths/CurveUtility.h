#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace combat {

class CurveUtility {
public:
    /// Samples the Bézier curve that has all the points as its control points, so it passes through
    /// the first and the last only. There are `smoothness` samples for each point, rounded and at
    /// least one. The cost grows with the cube of the number of points.
    static std::vector<engine::Vec3> MakeSmoothCurve(std::span<const engine::Vec3> points,
                                                     float smoothness);

    /// The index of the point nearest to `position`; -1 when there are none.
    static int NearestIndex(std::span<const engine::Vec3> points, engine::Vec3 position);

    /// Joins the points with gizmo lines.
    static void DrawGizmoLine(std::span<const engine::Vec3> points);
};

}  // namespace combat
