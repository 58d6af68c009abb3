#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {

/// The volume that a view-projection matrix sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May also be true for a box just outside, near an edge.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            const float reach = glm::dot(glm::abs(Vec3(plane)), box.Extents());
            return glm::dot(plane, Vec4(box.Center(), 1.0f)) + reach >= 0.0f;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
