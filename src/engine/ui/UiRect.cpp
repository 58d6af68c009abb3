/*
 * Works out where an interface object lies in its parent and moves its Transform there. AnchorIn
 * narrows the parent's rectangle to a region, takes off the margin and anchors the wanted size in
 * the rest; PlaceAt then stores the local rectangle and shifts the Transform. The position given
 * last time is remembered, so that movement from elsewhere survives a new layout. Setters that
 * change something ask the canvas for a layout instead of placing at once.
 */
#include "engine/ui/UiRect.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct AnchorShape {
    Vec2 point;
    bool stretchX = false;
    bool stretchY = false;
};

const AnchorShape& ShapeOf(Anchor anchor) {
    // Indexed by the enum's value, so the rows must keep the order of Anchor.
    static constexpr std::array<AnchorShape, EnumMembers<Anchor>().size()> kShapes{{
        {{0.5f, 0.5f}},
        {{0.5f, 1.0f}},
        {{0.5f, 0.0f}},
        {{0.0f, 0.5f}},
        {{1.0f, 0.5f}},
        {{0.0f, 1.0f}},
        {{1.0f, 1.0f}},
        {{0.0f, 0.0f}},
        {{1.0f, 0.0f}},
        {{0.5f, 0.5f}, true, true},
        {{0.5f, 0.5f}, true, false},
        {{0.5f, 0.5f}, false, true},
        {{0.5f, 1.0f}, true, false},
        {{0.5f, 0.0f}, true, false},
        {{0.0f, 0.5f}, false, true},
        {{1.0f, 0.5f}, false, true},
    }};
    return kShapes.at(static_cast<std::size_t>(anchor));
}

}  // namespace

Vec2 AnchorPoint(Anchor anchor) {
    return ShapeOf(anchor).point;
}

Rect Anchored(const Rect& area, Anchor anchor, Vec2 size) {
    const AnchorShape& shape = ShapeOf(anchor);
    const Vec2 room = area.Size();
    // Margins wider than the region leave negative room. With 60 off both sides of 0..100 the room
    // is -20; a stretched, centred width becomes 0 and sits at 50.
    size = glm::max(Vec2(shape.stretchX ? room.x : size.x, shape.stretchY ? room.y : size.y), 0.0f);
    // The spare room is shared out by the anchor point: 50 by 20 at the top right of 200 by 100
    // starts at (150, 80).
    const Vec2 min = area.min + (room - size) * shape.point;
    return {min, min + size};
}

Rect Inset(const Rect& rect, Vec4 margin) {
    return {rect.min + Vec2(margin.x, margin.y), rect.max - Vec2(margin.z, margin.w)};
}

void UiRect::Describe(Type<UiRect>& type) {
    type.Field("anchor", &UiRect::_anchor, &UiRect::Invalidate);
    type.Field("size", &UiRect::_size, &UiRect::Invalidate);
    type.Field("offset", &UiRect::_offset, &UiRect::Invalidate);
    type.Field("margin", &UiRect::_margin, &UiRect::Invalidate);
    type.Field("region", &UiRect::_region, &UiRect::Invalidate);
    type.Field("pivot", &UiRect::_pivot, &UiRect::Invalidate);
    type.Field("fitText", &UiRect::_fitText, &UiRect::Invalidate);
    // Not for authors: a copy of a live object must know what its position already includes.
    type.Field("placedAt", &UiRect::_placedAt);
    type.Operation("SetSize", &UiRect::SetSize);
    type.Operation("SetOffset", &UiRect::SetOffset);
}

void UiRect::SetSize(Vec2 size) {
    Change(_size, size);
}

void UiRect::SetOffset(Vec2 offset) {
    Change(_offset, offset);
}

void UiRect::SetRegion(Vec4 region) {
    Change(_region, region);
}

Vec2 UiRect::WantedSize() const {
    const Ref<Text> text = _fitText ? GetComponent<Text>() : nullptr;
    // The height still comes from `size`; a missing Text falls back to it entirely.
    return text ? Vec2(text->NaturalWidth(), _size.y) : _size;
}

void UiRect::PlaceAt(const Rect& place) {
    const Vec2 size = place.Size();
    // The pivot is the local origin: 100 by 40 with a pivot of 0.5 spans (-50, -20) to (50, 20).
    _rect = {-size * _pivot, size * (1.0f - _pivot)};

    const Vec2 origin = place.min + size * _pivot + _offset;
    if (origin != _placedAt) {
        Transform& transform = GetTransform();
        // What others added since the last placement. If layout put it at x 60 and a tween moved
        // it to 65, a new origin of 80 gives 85. The depth is kept whole, since layout's share of
        // it is 0.
        const Vec3 ownShift = transform.LocalPosition() - Vec3(_placedAt, 0.0f);
        transform.SetLocalPosition(Vec3(origin, 0.0f) + ownShift);
        _placedAt = origin;
    }
}

void UiRect::AnchorIn(const Rect& parent) {
    const Rect region{parent.min + parent.Size() * Vec2(_region.x, _region.y),
                      parent.min + parent.Size() * Vec2(_region.z, _region.w)};
    PlaceAt(Anchored(Inset(region, _margin), _anchor, WantedSize()));
}

Rect UiRect::Of(const Transform& object) {
    // Asked first, so a canvas's area wins over a UiRect on the same object.
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        return canvas->Area();
    }
    if (const Ref<UiRect> rect = object.GetComponent<UiRect>()) {
        return rect->_rect;
    }
    // Climbs to the nearest ancestor that has a rectangle; with none, the result is empty.
    return object.Parent() ? Of(*object.Parent()) : Rect{};
}

// Placed at once, so that a tween started in this frame sets out from the right spot.
void UiRect::OnCreate() {
    const Ref<Transform> parent = GetTransform().Parent();
    if (parent && !GetComponent<Canvas>()) {
        AnchorIn(Of(*parent));
    }
}

void UiRect::Invalidate() {
    Canvas::InvalidateLayout(*this);
}

}  // namespace engine
