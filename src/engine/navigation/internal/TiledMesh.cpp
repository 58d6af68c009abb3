/*
 * Answers nearest-point and path questions on a Detour mesh whose tiles are baked on demand.
 * Nearest and Plan bake the tiles around a question through BakeWithin before they search, while
 * BakeNextTile fills in the rest one tile per call. All of them end in Bake, which notes the tile
 * in `_isBaked` so that it is baked once at most. Tiles are not removed again, so the polygon
 * references in a Spot stay valid as long as the mesh.
 */
#include "engine/navigation/internal/TiledMesh.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace engine::navigation {

namespace {

constexpr int kMaxTilePolygons = 512;
constexpr int kMaxSearchNodes = 2048;
// A longer way is cut off here, and Search then reports that it ends short of its goal.
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxCorners = 64;
/// In metres: how far around a question is baked before anything farther is.
constexpr float kNearby = 3.0f;

Bounds Widened(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

// Starts from the first collider, not from empty bounds, which would pull in the origin. With the
// lowest floor at height 0 the bottom comes to -0.05, half a cell below it.
Bounds BoundsOf(std::span<const Scenery> all) {
    Bounds bounds = all.empty() ? Bounds{} : all.front().bounds;
    for (const Scenery& scenery : all) {
        bounds.Encapsulate(scenery.bounds);
    }
    // A floor at a round height then lies in the middle of a cell, safe from rounding.
    bounds.min.y = (std::floor(bounds.min.y / kCellHeight) - 0.5f) * kCellHeight;
    bounds.max.y += kCellHeight;
    return bounds;
}

}  // namespace

// BoundsOf reads the member `_scenery` and TileAt reads `_bounds`, so the members must stay
// declared in this order. Ground 30 m wide ends in tile 2, as 30 / 12 is 2.5, and so takes 3
// tiles.
TiledMesh::TiledMesh(std::vector<Scenery> scenery, const WalkerSize& walker)
    : _scenery(std::move(scenery)),
      _walker(walker),
      _bounds(BoundsOf(_scenery)),
      _tileCounts(TileAt(_bounds.max) + 1) {
    // Detour packs a tile's number and a polygon's into 22 bits.
    constexpr std::int64_t kMaxTiles = (1 << 22) / kMaxTilePolygons;
    // 4194304 / 512 allows 8192 tiles, roughly 90 by 90, or about 1 km each way. The product is
    // taken in 64 bits so that it cannot overflow before the comparison.
    if (std::int64_t{_tileCounts.x} * _tileCounts.y > kMaxTiles) {
        throw std::runtime_error("the colliders cover too much ground for a navigation mesh");
    }
    // The origin has to be the corner from which TileBaker counts its tiles, or they would land in
    // the wrong place.
    const dtNavMeshParams layout{{_bounds.min.x, _bounds.min.y, _bounds.min.z},
                                 kTileSize,
                                 kTileSize,
                                 _tileCounts.x * _tileCounts.y,
                                 kMaxTilePolygons};
    if (dtStatusFailed(_mesh.init(&layout)) ||
        dtStatusFailed(_query.init(&_mesh, kMaxSearchNodes))) {
        throw std::runtime_error("a navigation mesh could not be made");
    }
    _isBaked.resize(static_cast<std::size_t>(layout.maxTiles));
}

// Tiles that a question has baked in the meantime are skipped. `_nextTile` stays on the tile just
// baked, and the next call steps over it.
void TiledMesh::BakeNextTile() {
    for (; _nextTile < _tileCounts.x * _tileCounts.y; ++_nextTile) {
        if (Bake({_nextTile % _tileCounts.x, _nextTile / _tileCounts.x})) {
            return;
        }
    }
}

// Doubles the reach from 3 m to 6, 12 and so on, so that a question close to the mesh bakes few
// tiles. A hit counts only within the reach: one in a corner of the box may be farther off than a
// point just outside the box.
std::optional<Spot> TiledMesh::Nearest(Vec3 point, float maxDistance) {
    // No point of the mesh is farther away than this, which gives even an infinite `maxDistance`
    // an end. A point that is not finite has no answer.
    const float farthest = glm::distance(point, _bounds.Center()) + glm::length(_bounds.Extents());
    if (!std::isfinite(farthest)) {
        return std::nullopt;
    }
    const float limit = std::min(maxDistance, farthest);
    for (float reach = kNearby;; reach *= 2.0f) {
        reach = std::min(reach, limit);
        const Bounds around = Widened({point, point}, reach);
        // Detour walks every tile of the box that it is given, whether or not the grid has it.
        const Vec3 center = _bounds.ClosestPoint(point);
        // As the center lies within the bounds, half extents of their full size already cover the
        // whole grid.
        const Vec3 extents = glm::min(Vec3(reach), _bounds.Size());
        Spot spot;
        if (physics::Overlap(around, _bounds)) {
            BakeWithin(around);
            _query.findNearestPoly(&center.x, &extents.x, &_filter, &spot.polygon, &spot.point.x);
        }
        if (spot.polygon != 0 && glm::distance(point, spot.point) <= reach) {
            return spot;
        }
        // Negated so that a limit that is NaN ends the loop too.
        if (!(reach < limit)) {
            return std::nullopt;
        }
    }
}

void TiledMesh::Plan(const Spot& from, Vec3 to, NavPath& path) {
    // When no point of the mesh is found, the goal is the start itself.
    const Spot goal = Nearest(to, std::numeric_limits<float>::infinity()).value_or(from);
    Bounds between{from.point, from.point};
    between.Encapsulate(goal.point);
    BakeWithin(Widened(between, kNearby));
    // The whole grid is baked only if the way falls short on the tiles around it. If that adds no
    // tile, a second search would find the same, and is skipped.
    if (Search(from, goal, path) || (BakeWithin(_bounds) && Search(from, goal, path))) {
        return;
    }
    // Detour judges nearness by the middles of edges, which on open ground are metres off.
    Search(from, NearestReachable(from, goal.point), path);
}

Spot TiledMesh::NearestReachable(const Spot& from, Vec3 point) {
    std::array<dtPolyRef, kMaxSearchNodes> reachable{};
    int count = 0;
    // What lies farther from the start than this is no nearer to the point than the start is.
    const float radius = 2.0f * glm::distance(from.point, point);
    // With the start 10 m from the point, the radius is 20 m: whatever lies beyond is at least 10
    // m from the point. The search spreads from polygon to polygon, so it finds only ground that
    // is connected to the start.
    _query.findPolysAroundCircle(from.polygon, &from.point.x, radius, &_filter, reachable.data(),
                                 nullptr, nullptr, &count, kMaxSearchNodes);
    // Stays the answer when no polygon comes nearer.
    Spot nearest = from;
    for (const dtPolyRef polygon : std::span(reachable).first(static_cast<std::size_t>(count))) {
        Spot spot{polygon};
        _query.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
        if (SqrLength(spot.point - point) < SqrLength(nearest.point - point)) {
            nearest = spot;
        }
    }
    return nearest;
}

// Finds a chain of polygons, then pulls the way through it tight into corners. If the goal is out
// of reach, Detour ends the chain at the polygon it judges nearest, so comparing the last one with
// the goal's tells whether the way is complete. The corners in `path` are replaced either way.
bool TiledMesh::Search(const Spot& from, const Spot& to, NavPath& path) {
    std::array<dtPolyRef, kMaxPathPolygons> polygons{};
    int polygonCount = 0;
    _query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &_filter, polygons.data(),
                    &polygonCount, kMaxPathPolygons);

    std::array<float, 3 * kMaxCorners> corners{};
    int cornerCount = 0;
    _query.findStraightPath(&from.point.x, &to.point.x, polygons.data(), polygonCount,
                            corners.data(), nullptr, nullptr, &cornerCount, kMaxCorners);
    path.corners.clear();
    for (std::size_t at = 0; at < 3 * static_cast<std::size_t>(cornerCount); at += 3) {
        path.corners.emplace_back(corners[at], corners[at + 1], corners[at + 2]);
    }
    return polygonCount > 0 && polygons[static_cast<std::size_t>(polygonCount) - 1] == to.polygon;
}

bool TiledMesh::BakeWithin(Bounds area) {
    const Vec2Int first = TileAt(area.min);
    const Vec2Int last = TileAt(area.max);
    bool bakedAny = false;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            // Bake stands on the left so that it runs for every tile, also after one has been
            // baked.
            bakedAny = Bake({column, row}) || bakedAny;
        }
    }
    return bakedAny;
}

bool TiledMesh::Bake(Vec2Int tile) {
    const int index = tile.y * _tileCounts.x + tile.x;
    if (_isBaked[index]) {
        return false;
    }
    // Set before the baking, so that a tile with nowhere to walk, or one whose baking throws, is
    // not tried again.
    _isBaked[index] = true;
    const TileData data = BakeTile(_scenery, _bounds, tile, _walker);
    // Once added, the bytes are Detour's to free; when adding fails they are still ours.
    if (data.bytes != nullptr &&
        dtStatusFailed(_mesh.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
        throw std::runtime_error("a tile does not fit the navigation mesh");
    }
    return true;
}

// Clamps to the bounds first, so a point outside gets the nearest tile of the grid and the index
// into `_isBaked` stays in range.
Vec2Int TiledMesh::TileAt(Vec3 point) const {
    const Vec3 tiles = (_bounds.ClosestPoint(point) - _bounds.min) / kTileSize;
    return {FloorToInt(tiles.x), FloorToInt(tiles.z)};
}

}  // namespace engine::navigation
