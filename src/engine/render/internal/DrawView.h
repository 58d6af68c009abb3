#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

namespace engine {

/// The main camera, as one picture sees it.
struct DrawView {
    Mat4 viewProjection;
    Vec3 position;
    Quat rotation;
    LayerMask layers;
    Vec2Int size;  ///< Pixels.
    LayerMask frontLayers;
};

}  // namespace engine
