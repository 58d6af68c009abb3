#pragma once

#include <span>

#include "engine/ui/UiRect.h"

namespace engine {

/// Places the active children that have a UiRect, at their own sizes, in place of their anchors.
class Layout : public Component {
public:
    static void Describe(Type<Layout>& type);

    /// `area` is this object's rectangle.
    void Arrange(const Rect& area, std::span<const Ref<UiRect>> children) const;

protected:
    /// How many of `count` children go side by side.
    virtual int Columns(int count) const = 0;

private:
    Vec2 _spacing;
    Anchor _align = Anchor::Center;  ///< Of the block, of each line in it, and of each child.
};

/// From left to right.
class Row final : public Layout {
    int Columns(int count) const override { return count; }
};

/// From top to bottom.
class Column final : public Layout {
    int Columns(int /*count*/) const override { return 1; }
};

/// In rows, from the top left.
class Grid final : public Layout {
public:
    static void Describe(Type<Grid>& type);

private:
    int Columns(int /*count*/) const override { return _columns; }

    int _columns = 2;
};

}  // namespace engine
