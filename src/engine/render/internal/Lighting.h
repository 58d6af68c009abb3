#pragma once

#include <optional>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"

namespace engine {

inline constexpr int kShadowMapSize = 1536;

/// The sky, the sun and the fog of one picture.
struct Lighting {
    /// `clearDay` stands in where the scene has no SkyMaterial.
    static Lighting For(const Camera& camera, const SkyMaterial& clearDay);

    const SkyMaterial& sky;
    std::optional<Color> plainSky;  ///< Painted instead of the gradient.
    FogSettings fog;
    std::optional<Mat4> sunViewProjection;  ///< None without shadows.
    float shadowTexel = 0.0f;               ///< Metres.
};

}  // namespace engine
