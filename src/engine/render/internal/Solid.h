#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/MeshPart.h"

namespace engine {

/// One shape on its way into a mesh: convex faces, clockwise from outside, over shared corners.
struct Solid {
    using Face = std::vector<std::uint32_t>;

    /// The part's shape in its own space, before any taper or roughness. Throws a DataError when
    /// the part does not describe one.
    static Solid Of(const MeshPart& part, Vec3 size, std::optional<int> segments);

    std::uint32_t Add(Vec3 corner);
    /// Points outwards, and is twice as long as the face is large.
    Vec3 AreaNormal(const Face& face) const;
    void SplitIntoTriangles();

    std::vector<Vec3> corners;
    std::vector<Face> faces;
};

}  // namespace engine
