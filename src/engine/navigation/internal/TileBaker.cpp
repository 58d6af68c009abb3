/*
 * Turns static colliders into one square tile of a Detour navigation mesh. BakeTile makes a
 * TileBaker for a single use: Bake picks the scenery that reaches the tile or its border,
 * Rasterize samples it into the spans of `_open`, FillInside closes those within solid blocks,
 * MakePolygons derives `_polygons` from what is left, and Pack writes these out for Detour. The
 * stages hand their results on through those two members, so their order is fixed. Recast reports
 * failure by return values, which Check turns into exceptions.
 */
#include "engine/navigation/internal/TileBaker.h"

#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine::navigation {

namespace {

/// A patch of fewer cells, like the top of a post, is no place to walk.
constexpr int kSmallestRegion = 16;
// In cells too: Recast joins a smaller region to a neighbour where it can. 400 cells are a patch
// of 5 by 5 metres.
constexpr int kMergedRegion = 400;
/// How many cells an edge of the mesh may stray from the outline that it follows.
constexpr float kOutlineTolerance = 1.1f;

// The deleter is a plain function pointer, so the matching free function has to be passed along
// with each allocation.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("a tile of the navigation mesh could not be baked");
    }
}

/// Recast's stages, for one tile.
class TileBaker {
public:
    // Radius and height round up, so that the mesh does not lead through gaps that are slightly
    // too tight. A radius of 0.5 m makes 2 cells, a border of 5 and a field of 48 + 2 * 5 = 58
    // cells a side.
    TileBaker(const Bounds& whole, Vec2Int tile, const WalkerSize& walker)
        : _tile(tile),
          _walker(walker),
          _radius(CeilToInt(walker.radius / kCellSize)),
          _height(CeilToInt(walker.height / kCellHeight)),
          _climb(RoundToInt(walker.stepHeight / kCellHeight)),
          _border(_radius + 3),
          _cells(kTileCells + 2 * _border) {
        // The tile's y counts along the world's z.
        const Vec3 corner = whole.min + Vec3(tile.x, 0, tile.y) * kTileSize;
        const Vec3 border = Vec3(_border, 0, _border) * kCellSize;
        // The border takes in the neighbours' ground. Without it the edge of the tile would be
        // eroded like the edge of a cliff, and adjoining tiles would not meet.
        _bounds = {corner - border, corner + Vec3(kTileSize, whole.Size().y, kTileSize) + border};
    }

    TileData Bake(std::span<const Scenery> all) {
        std::vector<const Scenery*> near;
        for (const Scenery& scenery : all) {
            if (physics::Overlap(scenery.bounds, _bounds)) {
                near.push_back(&scenery);
            }
        }
        if (near.empty()) {
            return {};
        }
        Rasterize(near);
        // Needs the spans that Rasterize made, and has to come before the erosion in MakePolygons,
        // which then keeps the walker's radius away from filled blocks as well.
        for (const Scenery* scenery : near) {
            FillInside(*scenery);
        }
        MakePolygons();
        return _polygons->npolys > 0 ? Pack() : TileData{};
    }

private:
    void Rasterize(std::span<const Scenery* const> near) {
        std::vector<Vec3> corners;
        for (const Scenery* scenery : near) {
            physics::AppendTriangles(scenery->solid, corners);
        }
        const Owned<rcHeightfield> solid(rcAllocHeightfield(), &rcFreeHeightField);
        // Recast reads three floats from each address, so this relies on x, y and z lying next to
        // each other in Vec3.
        Check(rcCreateHeightfield(&_context, *solid, _cells, _cells, &_bounds.min.x, &_bounds.max.x,
                                  kCellSize, kCellHeight));
        // The normal of a slope rises by the cosine of its angle: at a limit of 45 degrees, a
        // triangle is walkable from about 0.707 up.
        const float leastRise = std::cos(_walker.slopeLimit * kDegreesToRadians);
        for (std::size_t index = 0; index < corners.size(); index += 3) {
            const Vec3* at = &corners[index];
            const Vec3 normal = Normalized(glm::cross(at[1] - at[0], at[2] - at[0]));
            // The absolute value makes the winding of the triangles irrelevant.
            const unsigned char area =
                std::abs(normal.y) >= leastRise ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Check(
                rcRasterizeTriangle(&_context, &at[0].x, &at[1].x, &at[2].x, area, *solid, _climb));
        }
        // The first filter makes low obstacles walkable when they are within a step of walkable
        // ground. The other two take away ledges and places without headroom, and must follow it,
        // or it could bring back spans that they had ruled out.
        rcFilterLowHangingWalkableObstacles(&_context, _climb, *solid);
        rcFilterLedgeSpans(&_context, _height, _climb, *solid);
        rcFilterWalkableLowHeightSpans(&_context, _height, *solid);
        Check(rcBuildCompactHeightfield(&_context, _height, _climb, *solid, *_open));
    }

    /// Recast sees only surfaces, and would take the inside of a tall block for a room.
    void FillInside(const Scenery& scenery) {
        // Inside a block lower than the walker there is no headroom, so the filters in Rasterize
        // have already dealt with it.
        if (!scenery.geometry->isConvex() || scenery.bounds.Size().y < _walker.height) {
            return;
        }
        for (int index = 0; index < _cells * _cells; ++index) {
            const rcCompactCell& cell = _open->cells[index];
            const Vec3 column = Vec3(index % _cells, 0, index / _cells) + Vec3(0.5f, 0.0f, 0.5f);
            for (int span = cell.index; span < cell.index + cell.count; ++span) {
                const float floor = static_cast<float>(_open->spans[span].y) * kCellHeight;
                // Testing at half the walker's height tells the floor inside a block from the one
                // on top. For a 2 m block and a 1.8 m walker, the bottom is tested at 0.9 m, which
                // is inside, and the top at 2.9 m, which is not.
                const Vec3 waist =
                    _bounds.min + column * kCellSize + kUp * (floor + _walker.height / 2.0f);
                // The cheap box test comes first. ClosestPoint gives back the very point it was
                // asked about when that lies inside, hence the exact comparison.
                if (scenery.bounds.Contains(waist) &&
                    physics::ClosestPoint(scenery.solid, waist) == waist) {
                    _open->areas[span] = RC_NULL_AREA;
                }
            }
        }
    }

    void MakePolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), &rcFreeContourSet);
        Check(rcErodeWalkableArea(&_context, _radius, *_open) &&
              rcBuildDistanceField(&_context, *_open) &&
              rcBuildRegions(&_context, *_open, _border, kSmallestRegion, kMergedRegion) &&
              rcBuildContours(&_context, *_open, kOutlineTolerance, 0, *outlines));
        // Without outlines `_polygons` stays empty, and Bake returns a tile without data.
        if (outlines->nconts > 0) {
            Check(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons));
        }
    }

    TileData Pack() {
        // Detour passes over polygons that have no flag.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
        // Zeroed, so the tile gets no detail mesh, no off-mesh connections and no bounding volume
        // tree.
        dtNavMeshCreateParams tile{};
        tile.verts = _polygons->verts;
        tile.vertCount = _polygons->nverts;
        tile.polys = _polygons->polys;
        tile.polyAreas = _polygons->areas;
        tile.polyFlags = _polygons->flags;
        tile.polyCount = _polygons->npolys;
        tile.nvp = _polygons->nvp;
        tile.tileX = _tile.x;
        tile.tileY = _tile.y;
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);
        // Recast rounds heights up to the top of a cell; this puts them on its middle.
        tile.bmin[1] -= kCellHeight / 2.0f;
        tile.walkableHeight = _walker.height;
        tile.walkableRadius = _walker.radius;
        tile.walkableClimb = _walker.stepHeight;
        tile.cs = kCellSize;
        tile.ch = kCellHeight;
        TileData data;
        Check(dtCreateNavMeshData(&tile, &data.bytes, &data.size));
        return data;
    }

    Vec2Int _tile;
    WalkerSize _walker;
    // In cells.
    int _radius;
    int _height;
    int _climb;
    // Has to stay declared between `_radius` and `_cells`: members are initialized in order of
    // declaration, and each of these is computed from the one before.
    int _border;
    int _cells;
    Bounds _bounds;

    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), &rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), &rcFreePolyMesh};
};

}  // namespace

TileData BakeTile(std::span<const Scenery> scenery, const Bounds& whole, Vec2Int tile,
                  const WalkerSize& walker) {
    return TileBaker(whole, tile, walker).Bake(scenery);
}

}  // namespace engine::navigation
