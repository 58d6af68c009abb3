/*
 * Breaks the children into lines of equal count and places them from the top down, using the sizes
 * they want. Arrange measures all lines first, because aligning the block needs its full height.
 */
#include "engine/ui/Layout.h"

namespace engine {
namespace {

Vec2 LineSize(std::span<const Ref<UiRect>> line, float spacing) {
    // Starts one spacing short to offset the one added before the first child: three children of
    // 100 with a spacing of 10 make 320.
    Vec2 size(-spacing, 0.0f);
    for (const Ref<UiRect>& child : line) {
        const Vec2 wanted = child->WantedSize();
        size = {size.x + spacing + wanted.x, std::max(size.y, wanted.y)};
    }
    return size;
}

}  // namespace

void Layout::Describe(Type<Layout>& type) {
    type.Field("spacing", &Layout::_spacing);
    type.Field("align", &Layout::_align);
}

void Layout::Arrange(const Rect& area, std::span<const Ref<UiRect>> children) const {
    // A row without children asks for 0 columns, and a step of 0 would never advance the loops.
    const std::size_t columns = std::max(Columns(static_cast<int>(children.size())), 1);
    const auto lineFrom = [&](std::size_t first) {
        return children.subspan(first, std::min(columns, children.size() - first));
    };

    float height = -_spacing.y;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        height += LineSize(lineFrom(first), _spacing.x).y + _spacing.y;
    }

    const Vec2 align = AnchorPoint(_align);
    // The upper edge of the block, as y grows upwards. A height of 100 in an area from 0 to 400,
    // with align.y at 0.5, starts at 250.
    float top = area.min.y + (area.Size().y - height) * align.y + height;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        const Vec2 line = LineSize(lineFrom(first), _spacing.x);
        float left = area.min.x + (area.Size().x - line.x) * align.x;
        for (const Ref<UiRect>& child : lineFrom(first)) {
            const Vec2 size = child->WantedSize();
            const Vec2 min(left, top - line.y + (line.y - size.y) * align.y);
            child->PlaceAt({min, min + size});
            left += size.x + _spacing.x;
        }
        top -= line.y + _spacing.y;
    }
}

void Grid::Describe(Type<Grid>& type) {
    type.Extends<Layout>();
    type.Field("columns", &Grid::_columns);
}

}  // namespace engine
