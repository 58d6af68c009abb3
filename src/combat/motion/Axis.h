#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace combat {

/// The world axes along which something moves. Bits.
enum class Axis { X = 1, Y = 2, Z = 4, Full2D = 3, TopDown = 5, Full3D = 7 };
ENGINE_ENUM_NAMES(Axis, X, Y, Z, Full2D, TopDown, Full3D)

namespace AxisExtensions {

/// The vector with 0 for each component outside the axes.
inline engine::Vec3 ToMovementAxis(engine::Vec3 vector, Axis axis) {
    return {engine::HasFlags(axis, Axis::X) ? vector.x : 0.0f,
            engine::HasFlags(axis, Axis::Y) ? vector.y : 0.0f,
            engine::HasFlags(axis, Axis::Z) ? vector.z : 0.0f};
}

}  // namespace AxisExtensions

}  // namespace combat
