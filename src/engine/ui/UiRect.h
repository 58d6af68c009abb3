#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The side or corner of an area that something keeps to, or the sides it is stretched between.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,
    StretchX,  ///< The full width, half way up.
    StretchY,
    StretchTop,  ///< The full width, along the top.
    StretchBottom,
    StretchLeft,
    StretchRight,
};
ENGINE_ENUM_NAMES(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft,
                  BottomRight, Stretch, StretchX, StretchY, StretchTop, StretchBottom, StretchLeft,
                  StretchRight)

/// Where in an area the anchor lies, 0..1 from the bottom left; 0.5 along a stretched axis.
Vec2 AnchorPoint(Anchor anchor);
/// The rectangle of `size` that keeps to the anchor within `area`.
Rect Anchored(const Rect& area, Anchor anchor, Vec2 size);
/// `rect` less a margin of (left, bottom, right, top).
Rect Inset(const Rect& rect, Vec4 margin);

/// The rectangle of an interface object, in canvas units. An object without one shares its
/// parent's.
///
/// Layout moves the Transform by as much as the anchored place has moved, and by no more. So the
/// Transform always tells where the object is, and whatever else moves, scales or turns it holds.
class UiRect final : public Component {
public:
    static void Describe(Type<UiRect>& type);

    /// In the object's local space, as last laid out.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }

    /// Ignored along a stretched axis.
    void SetSize(Vec2 size);
    /// From the anchored place; x right, y up.
    void SetOffset(Vec2 offset);
    /// The part of the parent to anchor in, as (left, bottom, right, top) in 0..1.
    void SetRegion(Vec4 region);

    /// For layouts: the size asked for, and taking a place given in the parent's local space.
    Vec2 WantedSize() const;
    bool FitsText() const { return _fitText; }
    void PlaceAt(const Rect& place);
    void AnchorIn(const Rect& parent);

    /// The rectangle of any interface object, in its local space.
    static Rect Of(const Transform& object);

private:
    void OnCreate() override;
    void Invalidate();

    template <class Value>
    void Change(Value& member, const Value& value) {
        if (member != value) {
            member = value;
            Invalidate();
        }
    }

    Anchor _anchor = Anchor::Center;
    Vec2 _size{100.0f, 100.0f};
    Vec2 _offset;
    Vec4 _margin;  ///< Kept free inside the region: left, bottom, right, top.
    Vec4 _region{0.0f, 0.0f, 1.0f, 1.0f};
    Vec2 _pivot{0.5f, 0.5f};  ///< Where the Transform sits in the rectangle. Does not move it.
    bool _fitText = false;    ///< Takes its width from the Text on this object.

    Vec2 _placedAt;  ///< Layout's share of the local position.
    Rect _rect;
};

}  // namespace engine
