#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Transform;

/// A finger or the mouse. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;

    /// The same in the local space of an object on a canvas; none when it misses its plane.
    std::optional<PointerEvent> LocalTo(const Transform& object) const;
};

/// For a component that wants to hear of pointers. Its object's rectangle then catches touches,
/// with or without a graphic.
///
/// A press goes to the nearest object with enabled listeners, at or above the one that was hit.
/// Entering and leaving go to every such object.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the press ends, or when an object above takes it over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the press ended on the object that it began on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerListener() = default;
};

/// For a component that wants the presses that move, on its object or below it.
class DragListener {
public:
    /// Whenever the pointer has moved, once it has left the spot where it went down.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

protected:
    ~DragListener() = default;
};

}  // namespace engine
