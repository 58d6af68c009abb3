/*
 * Paints each pattern's coverage as the alpha of white into one grid of equal cells, and tells
 * where a pattern's cell lies. Painting and lookup share CellOrigin and the padding, so a change
 * to either keeps both in step.
 */
#include "engine/render/internal/PatternAtlas.h"

namespace engine {
namespace {

constexpr Vec2Int kCells{5, 4};
constexpr int kCellSize = 96;
/// Texels around each pattern that repeat its edge, so that no neighbour bleeds into it.
constexpr int kPadding = 4;
static_assert(kCells.x * kCells.y >= EnumMembers<Pattern>().size());

// Cells fill row by row: index 7 is column 2 of row 1, so its origin is (192, 96).
Vec2Int CellOrigin(Pattern pattern) {
    const int index = static_cast<int>(pattern);
    return Vec2Int(index % kCells.x, index / kCells.x) * kCellSize;
}

}  // namespace

Picture PaintPatternAtlas() {
    Picture atlas(kCells * kCellSize, kClear);
    for (const EnumMember& member : EnumMembers<Pattern>()) {
        const auto pattern = static_cast<Pattern>(member.value);
        const Vec2Int origin = CellOrigin(pattern);
        for (int y = 0; y < kCellSize; ++y) {
            for (int x = 0; x < kCellSize; ++x) {
                // Samples at texel centres. The inner 88 texels span 0 to 1; texel 0 gives about
                // -0.04, which the clamp turns into the edge.
                const Vec2 point =
                    (Vec2(x, y) + 0.5f - Vec2(kPadding)) / Vec2(kCellSize - 2 * kPadding);
                const float coverage = PatternCoverage(pattern, glm::clamp(point, 0.0f, 0.999f));
                atlas.SetPixel(origin.x + x, origin.y + y, kWhite.WithAlpha(coverage));
            }
        }
    }
    return atlas;
}

Rect PatternAtlasRect(Pattern pattern) {
    const Vec2Int origin = CellOrigin(pattern);
    const Vec2 size(kCells * kCellSize);
    return {Vec2(origin + kPadding) / size, Vec2(origin + kCellSize - kPadding) / size};
}

}  // namespace engine
