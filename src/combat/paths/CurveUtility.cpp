/*
 * Holds stateless helpers that smooth, search and draw lists of points without changing the
 * caller's list.
 */
#include "combat/paths/CurveUtility.h"

#include <algorithm>

#include "engine/render/Gizmos.h"
#include "foundation/math/Vector3Extensions.h"

namespace combat {

using engine::Vec3;

std::vector<Vec3> CurveUtility::MakeSmoothCurve(std::span<const Vec3> points, float smoothness) {
    const auto samplesPerPoint =
        static_cast<std::size_t>(engine::RoundToInt(std::max(smoothness, 1.0f)));
    // Five points at smoothness 2.4 give 5 * 2 = 10 samples. No points give an empty curve, and
    // the loop below, which needs at least one, does not run.
    std::vector<Vec3> curve(points.size() * samplesPerPoint);
    std::vector<Vec3> hull;
    for (std::size_t sample = 0; sample < curve.size(); ++sample) {
        // Dividing by size - 1 puts the last sample at t = 1. Sample 0 is set apart because a
        // single sample would give 0 / 0.
        const float t =
            sample == 0 ? 0.0f : static_cast<float>(sample) / static_cast<float>(curve.size() - 1);
        hull.assign(points.begin(), points.end());
        // De Casteljau's scheme: neighbours are blended until one value is left. At t = 0.5, 0, 4,
        // 4 becomes 2, 4 and then 3.
        for (std::size_t level = hull.size() - 1; level > 0; --level) {
            for (std::size_t index = 0; index < level; ++index) {
                hull[index] = (1.0f - t) * hull[index] + t * hull[index + 1];
            }
        }
        curve[sample] = hull.front();
    }
    return curve;
}

int CurveUtility::NearestIndex(std::span<const Vec3> points, Vec3 position) {
    // Matches by exact equality; among duplicates the lowest index wins.
    const auto found =
        std::ranges::find(points, foundation::Vector3Extensions::NearestPoint(points, position));
    return found != points.end() ? static_cast<int>(found - points.begin()) : -1;
}

void CurveUtility::DrawGizmoLine(std::span<const Vec3> points) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        engine::Gizmos::DrawLine(points[index - 1], points[index]);
    }
}

}  // namespace combat
