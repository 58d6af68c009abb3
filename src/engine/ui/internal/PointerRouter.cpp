/*
 * Follows the mouse and fingers from frame to frame and tells the objects under them about
 * hovering, presses, clicks and drags. Update settles the hovered object first, then routes each
 * pointer, so an enter comes before the press of the same frame. A press is stored when it begins,
 * with the nearest pointer listener and the nearest drag listener found then, and later movement
 * and lifting go to those two wherever the pointer is.
 */
#include "engine/ui/internal/PointerRouter.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// How far a press must move to be a drag, as a share of the screen's shorter side.
constexpr float kDragThreshold = 0.02f;

Ref<Object> ParentOf(const Object& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? Ref(parent->GetObject()) : nullptr;
}

/// The object itself, or the first above it, that has a running Listener.
template <class Listener>
Ref<Object> Nearest(Ref<Object> object) {
    // A disabled listener is passed over, so the search goes on to the object's parents and ends
    // in null when none of them listens.
    const auto listens = [](const Component* component) {
        return component->IsActiveAndEnabled() && detail::IsA<Listener>(*component);
    };
    while (object && std::ranges::none_of(object->Components(), listens)) {
        object = ParentOf(*object);
    }
    return object;
}

template <class Listener>
void Notify(Ref<Object> object, void (Listener::*notification)(const PointerEvent&),
            const PointerEvent& event) {
    // By index, because a listener may add components or destroy the object.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        Component* component = object->Components()[index];
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener != nullptr && component->IsActiveAndEnabled()) {
            Guarded(component, [&] { (listener->*notification)(event); });
        }
    }
}

/// Notifies `from` and the objects above it, short of those that `other` is under too.
void NotifyBranch(Ref<Object> from, Ref<Object> other,
                  void (PointerListener::*notification)(const PointerEvent&),
                  const PointerEvent& event) {
    // For siblings A and B under P, going from A to B exits A and enters B, while P hears nothing.
    // With a null `other` the walk goes up to the root.
    while (from && !(other && other->GetTransform().IsUnder(from->GetTransform()))) {
        // Read before notifying, because a listener may destroy `from`.
        const Ref<Object> parent = ParentOf(*from);
        Notify(from, notification, event);
        from = parent;
    }
}

}  // namespace

void PointerRouter::Update() {
    const std::span<const Touch> pointers = Input::Pointers();
    const Vec2 mouse = Input::MousePosition();
    if (!pointers.empty()) {
        // The newest pointer decides. After a finger lifts, nothing is hovered until the mouse
        // moves or is pressed again.
        _mouseHovers = pointers.back().fingerId == Input::kMouseId;
    } else if (mouse != _mousePosition) {
        _mouseHovers = true;
    }
    _mousePosition = mouse;

    const Vec2 position = pointers.empty() ? mouse : pointers.back().position;
    const bool hovers = _mouseHovers || !pointers.empty();
    Hover(hovers ? Nearest<PointerListener>(Ui::HitTest(position)) : nullptr, {position, position});

    for (const Touch& pointer : pointers) {
        Route(pointer);
    }
}

void PointerRouter::Route(const Touch& pointer) {
    if (pointer.phase == TouchPhase::Began) {
        const Ref<Object> hit = Ui::HitTest(pointer.position);
        const Press press{pointer.fingerId,
                          {pointer.position, pointer.position},
                          Nearest<PointerListener>(hit),
                          Nearest<DragListener>(hit)};
        _presses.push_back(press);
        Notify(press.pressed, &PointerListener::OnPointerDown, press.event);
        return;
    }
    // Pointers whose beginning was not recorded here are ignored.
    const auto press = std::ranges::find(_presses, pointer.fingerId, &Press::pointerId);
    if (press == _presses.end()) {
        return;
    }
    // Movement is handled before lifting, so a last jump can still start a drag and take the click
    // away from the pressed object.
    if (pointer.position != press->event.position) {
        Move(*press, pointer.position);
    }
    if (pointer.IsLifted()) {
        Release(*press, pointer.phase == TouchPhase::Ended);
        _presses.erase(press);
    }
}

void PointerRouter::Move(Press& press, Vec2 position) {
    press.event.position = position;
    const float threshold =
        kDragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    // On a screen 1080 pixels across its shorter side, a drag starts at 21.6 pixels. If another
    // object was pressed, it gets its up now and is forgotten, so it cannot be clicked later. An
    // object that takes both roles stays pressed.
    if (press.dragged && !press.isDragging &&
        glm::distance(position, press.event.pressPosition) >= threshold) {
        press.isDragging = true;
        if (press.pressed != press.dragged) {
            Notify(press.pressed, &PointerListener::OnPointerUp, press.event);
            press.pressed = nullptr;
        }
    }
    if (press.isDragging) {
        Notify(press.dragged, &DragListener::OnDrag, press.event);
    }
}

void PointerRouter::Release(const Press& press, bool mayClick) {
    Notify(press.pressed, &PointerListener::OnPointerUp, press.event);
    // The pressed reference is tested after the up notification, which may have destroyed the
    // object. The pointer must also still be over the same listener.
    if (mayClick && !press.isOvertaken && press.pressed &&
        Nearest<PointerListener>(Ui::HitTest(press.event.position)) == press.pressed) {
        // Done before the click is sent, so the other fingers now down can no longer click.
        for (Press& other : _presses) {
            other.isOvertaken = true;
        }
        Notify(press.pressed, &PointerListener::OnPointerClick, press.event);
    }
    if (press.isDragging) {
        Notify(press.dragged, &DragListener::OnDragEnd, press.event);
    }
}

void PointerRouter::Hover(Ref<Object> object, const PointerEvent& event) {
    if (object != _hovered) {
        // The new object is stored before any listener runs.
        const Ref<Object> left = std::exchange(_hovered, object);
        NotifyBranch(left, object, &PointerListener::OnPointerExit, event);
        NotifyBranch(object, left, &PointerListener::OnPointerEnter, event);
    }
}

}  // namespace engine
