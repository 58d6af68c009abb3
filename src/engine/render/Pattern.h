#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// The pictures that the engine paints by itself, for particles, lines and textures.
enum class Pattern {
    SoftDot,
    Glow,  ///< A hot core in a wide halo.
    Disc,
    Ring,
    Shockwave,  ///< A ring with a sharp outer edge that fades inwards.
    Spark,      ///< A four-pointed glint.
    Star,
    Puff,  ///< A cartoon cloud.
    Flame,
    Snowflake,
    Shard,
    Swirl,
    Square,
    Beam,  ///< Even along x and soft across y: for lines.
    // These repeat without a seam.
    Checker,
    Tiles,
    Bricks,
    Stripes,
    Noise,
};
ENGINE_ENUM_NAMES(Pattern, SoftDot, Glow, Disc, Ring, Shockwave, Spark, Star, Puff, Flame,
                  Snowflake, Shard, Swirl, Square, Beam, Checker, Tiles, Bricks, Stripes, Noise)

/// How much of the pattern covers a point, 0..1. The picture spans 0..1 on both axes.
float PatternCoverage(Pattern pattern, Vec2 point);

}  // namespace engine
