#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A view of the world, as a virtual camera computes it.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;  ///< Vertical, in degrees.
};

}  // namespace engine
