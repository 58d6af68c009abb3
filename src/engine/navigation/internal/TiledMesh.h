#pragma once

#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/internal/TileBaker.h"

namespace engine::navigation {

/// A point of a mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// Detour's mesh over some scenery. Every question first bakes the tiles that it needs.
class TiledMesh {
public:
    TiledMesh(std::vector<Scenery> scenery, const WalkerSize& walker);

    /// Bakes one of the tiles that are still missing, if any is.
    void BakeNextTile();

    /// `maxDistance` may be infinite.
    std::optional<Spot> Nearest(Vec3 point, float maxDistance);

    /// Fills `path` with the way to `to`, or to as near it as one can get.
    void Plan(const Spot& from, Vec3 to, NavPath& path);

private:
    /// False when the way ends short of `to`.
    bool Search(const Spot& from, const Spot& to, NavPath& path);
    Spot NearestReachable(const Spot& from, Vec3 point);
    /// False when all those tiles were there already.
    bool BakeWithin(Bounds area);
    bool Bake(Vec2Int tile);
    Vec2Int TileAt(Vec3 point) const;

    std::vector<Scenery> _scenery;
    WalkerSize _walker;
    Bounds _bounds;
    Vec2Int _tileCounts;
    std::vector<bool> _isBaked;  ///< Row by row.
    int _nextTile = 0;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace engine::navigation
