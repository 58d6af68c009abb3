#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace engine {

/// Turns parts into triangles. Throws a DataError for a part that is wrong, or for too many.
MeshData ComposeMesh(std::span<const MeshPart> parts);

/// The box around some points; an empty one at the origin for none.
Bounds BoundsOf(std::span<const Vec3> points);

/// Unlike Normalized, also for the tiny cross products of small faces.
inline Vec3 UnitNormal(Vec3 normal) {
    const float length = glm::length(normal);
    return length > 0.0f ? normal / length : kUp;
}

}  // namespace engine
