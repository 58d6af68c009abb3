#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/NavSurface.h"
#include "engine/physics/internal/Shape.h"

namespace engine::navigation {

// The grid on which the scenery is sampled, in metres.
inline constexpr float kCellSize = 0.25f;
inline constexpr float kCellHeight = 0.1f;
inline constexpr int kTileCells = 48;
inline constexpr float kTileSize = kCellSize * kTileCells;

/// A static collider as it was when the baking began.
struct Scenery {
    std::shared_ptr<btCollisionShape> geometry;  ///< Keeps that of `solid` alive.
    physics::Solid solid;
    Bounds bounds;
};

/// Detour's data for a tile, to be freed with dtFree; null where there is nowhere to walk.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

/// Bakes the tile in that column and row of the grid that starts at the lowest corner of `whole`.
TileData BakeTile(std::span<const Scenery> scenery, const Bounds& whole, Vec2Int tile,
                  const WalkerSize& walker);

}  // namespace engine::navigation
