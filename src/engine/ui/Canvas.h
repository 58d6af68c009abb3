#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class Camera;
class CanvasGroup;
class Control;
class Graphic;
class Layout;

enum class CanvasSpace { Screen, World };
ENGINE_ENUM_NAMES(CanvasSpace, Screen, World)

/// The root of a piece of interface. What is below it is drawn in tree order, later on top.
///
/// A screen canvas covers the screen, scaled so that 1080x1920 units just fit; it drives its own
/// Transform so that the world position of everything on it is a screen position in pixels. A world
/// canvas is its UiRect, wherever its Transform puts it, read from its -z side.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080.0f, 1920.0f};

    /// An active object of the canvas, with those of its components that are enabled.
    struct Element {
        Ref<Transform> transform;
        Ref<UiRect> rect;
        Ref<Layout> layout;
        Ref<Graphic> graphic;
        Ref<CanvasGroup> group;
        Ref<Control> control;
        bool clips = false;
        bool listens = false;  ///< Has a PointerListener or a DragListener.
        int parent = -1;
        int end = 0;  ///< The index after its last descendant.
        Rect area;    ///< In its local space.
    };

    static void Describe(Type<Canvas>& type);

    /// The enabled canvases, from back to front.
    static std::span<const Ref<Canvas>> All();
    /// Has the canvas that `component` is on laid out again before it is next used.
    static void InvalidateLayout(const Component& component);

    bool IsInWorld() const { return _space == CanvasSpace::World; }
    int Order() const { return _order; }
    /// Whether things of the scene hide a world canvas that is behind them.
    bool IsOccluded() const { return _occluded; }
    /// In local space.
    const Rect& Area() const { return _area; }

    /// The camera through which a world canvas is touched: the main one, unless another was set.
    Ref<Camera> EventCamera() const;
    void SetEventCamera(Ref<Camera> camera) { _eventCamera = camera; }

    /// Where a screen position falls in the local plane of an object of this canvas, or of the
    /// canvas itself; none when it misses the plane.
    std::optional<Vec2> ScreenToLocal(Vec2 screen, const Transform& object) const;
    /// The screen position of a world position on this canvas.
    Vec2 WorldToScreen(Vec3 world) const;

    /// Lays out now if anything changed. The engine does so every frame before drawing.
    void Refresh();
    /// How often it has been laid out.
    int LayoutCount() const { return _layoutCount; }
    /// In tree order, as of the last Refresh.
    std::span<const Element> Elements() const { return _elements; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FitArea();
    void Collect(Transform& transform, int parent);
    void LayOut();

    CanvasSpace _space = CanvasSpace::Screen;
    int _order = 0;  ///< Higher is in front. Screen canvases are in front of all world canvases.
    bool _occluded = true;
    Ref<Camera> _eventCamera;

    Rect _area;
    std::vector<Element> _elements;
    std::vector<Ref<UiRect>> _arranged;  ///< Scratch space for LayOut.
    std::optional<std::uint32_t> _treeVersion;
    bool _layoutStale = true;
    int _layoutCount = 0;
};

}  // namespace engine
