/*
 * Keeps each canvas as a flat list of its active objects in tree order, and hands rectangles down
 * that list from parents to children. Refresh drives the work: it fits the canvas area, collects
 * the list again if the tree version moved, then lays out if anything is stale. Conversions
 * between screen and local positions on a screen canvas rely on the Transform that FitArea writes.
 * Enabled canvases also share one global list, sorted from back to front.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/core/Global.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

Global<std::vector<Ref<Canvas>>> enabledCanvases;

// Leaves the slot alone when the type does not match, so of two enabled matches the later one
// wins.
template <class T>
void TakeIf(Ref<T>& slot, Component& component) {
    if (T* match = dynamic_cast<T*>(&component)) {
        slot = match;
    }
}

Canvas::Element ElementOf(Transform& transform) {
    Canvas::Element element{.transform = transform};
    for (Component* component : transform.GetObject().Components()) {
        if (component->IsEnabled()) {
            TakeIf(element.rect, *component);
            TakeIf(element.layout, *component);
            TakeIf(element.graphic, *component);
            TakeIf(element.group, *component);
            TakeIf(element.control, *component);
            element.clips |= detail::IsA<ClipRect>(*component);
            element.listens |=
                detail::IsA<PointerListener>(*component) || detail::IsA<DragListener>(*component);
        }
    }
    return element;
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::_space);
    type.Field("order", &Canvas::_order);
    type.Field("occluded", &Canvas::_occluded);
    type.Field("eventCamera", &Canvas::_eventCamera);
}

std::span<const Ref<Canvas>> Canvas::All() {
    return *enabledCanvases;
}

void Canvas::InvalidateLayout(const Component& component) {
    if (const Ref<Canvas> canvas = component.GetComponentInParent<Canvas>()) {
        canvas->_layoutStale = true;
    }
}

Ref<Camera> Canvas::EventCamera() const {
    return _eventCamera ? _eventCamera : Camera::Main();
}

std::optional<Vec2> Canvas::ScreenToLocal(Vec2 screen, const Transform& object) const {
    const Vec3 scale = object.Scale();
    // A scale of zero flattens the object, and no local position could be worked out from it.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return std::nullopt;
    }
    if (!IsInWorld()) {
        // World x and y are pixels here, so the point only needs the object's own z.
        return Vec2(object.PointToLocal(Vec3(screen, object.Position().z)));
    }
    const Ref<Camera> camera = EventCamera();
    if (!camera) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenRay(screen);
    const std::optional<float> distance = Plane{object.Forward(), object.Position()}.Intersect(ray);
    if (!distance) {
        return std::nullopt;
    }
    return Vec2(object.PointToLocal(ray.PointAt(*distance)));
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    const Ref<Camera> camera = IsInWorld() ? EventCamera() : nullptr;
    return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
}

void Canvas::Refresh() {
    FitArea();
    Transform& transform = GetTransform();
    // The version starts out empty, so the first Refresh always collects. LayOut depends on that,
    // as it reads the front element.
    if (_treeVersion != transform.TreeVersion()) {
        _treeVersion = transform.TreeVersion();
        _elements.clear();
        Collect(transform, -1);
        _layoutStale = true;
    }
    if (_layoutStale) {
        LayOut();
    }
}

void Canvas::OnCreate() {
    FitArea();
}

void Canvas::OnEnable() {
    // False sorts before true, so a world canvas of order 5 still comes before a screen canvas of
    // order 0. The instance id settles equal orders.
    const auto depth = [](const Ref<Canvas>& canvas) {
        return std::tuple(!canvas->IsInWorld(), canvas->_order, canvas->InstanceId());
    };
    std::vector<Ref<Canvas>>& all = *enabledCanvases;
    all.insert(std::ranges::upper_bound(all, depth(this), {}, depth), this);
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, Ref(this));
}

void Canvas::FitArea() {
    Vec2 size = kReferenceSize;
    if (!IsInWorld()) {
        const Vec2 screen(Screen::Size());
        // The smaller ratio makes the whole reference size fit, and the other axis gains units:
        // 540x1920 pixels give a scale of 0.5 and an area of 1080x3840.
        const float scale = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
        const Vec3 center(screen * 0.5f, 0.0f);
        size = screen / scale;
        Transform& transform = GetTransform();
        if (transform.LocalPosition() != center || transform.LocalScale() != Vec3(scale)) {
            transform.SetLocalPosition(center);
            transform.SetLocalScale(Vec3(scale));
        }
    } else if (const Ref<UiRect> rect = GetComponent<UiRect>()) {
        size = rect->WantedSize();
    }
    const Rect area{-size * 0.5f, size * 0.5f};
    // Adds to the flag instead of assigning it, or a pending InvalidateLayout would be lost.
    _layoutStale |= area != _area;
    _area = area;
}

// Goes by index because the recursion grows the vector, which may move its elements. For a root
// with children A and C, and B below A, the order is root, A, B, C and the ends are 4, 3, 3, 4.
void Canvas::Collect(Transform& transform, int parent) {
    const int index = static_cast<int>(_elements.size());
    _elements.push_back(ElementOf(transform));
    _elements[index].parent = parent;
    for (Transform* child : transform.Children()) {
        // A canvas below another stands on its own.
        if (child->GetObject().IsActiveSelf() && !child->GetComponent<Canvas>()) {
            Collect(*child, index);
        }
    }
    _elements[index].end = static_cast<int>(_elements.size());
}

void Canvas::LayOut() {
    _elements.front().area = _area;
    for (int index = 0; index < std::ssize(_elements); ++index) {
        Element& element = _elements[index];
        if (index > 0) {
            const Element& parent = _elements[element.parent];
            // The children of a layout were placed when it had its turn, and anchoring them would
            // undo that.
            if (element.rect && !parent.layout) {
                element.rect->AnchorIn(parent.area);
            }
            // An object without a rectangle passes its parent's area on to its children.
            element.area = element.rect ? element.rect->LocalRect() : parent.area;
        }
        if (element.layout) {
            _arranged.clear();
            // Jumping to each child's end skips its descendants, so only direct children are
            // arranged.
            for (int child = index + 1; child < element.end; child = _elements[child].end) {
                if (_elements[child].rect) {
                    _arranged.push_back(_elements[child].rect);
                }
            }
            element.layout->Arrange(element.area, _arranged);
        }
    }
    _layoutStale = false;
    ++_layoutCount;
}

}  // namespace engine
