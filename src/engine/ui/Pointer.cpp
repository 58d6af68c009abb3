/*
 * Moves both positions of a pointer event into one object's space, using the canvas above it.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Canvas.h"

namespace engine {

std::optional<PointerEvent> PointerEvent::LocalTo(const Transform& object) const {
    // Used unchecked below, so the object must be on a canvas.
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    const std::optional<Vec2> now = canvas->ScreenToLocal(position, object);
    const std::optional<Vec2> atPress = canvas->ScreenToLocal(pressPosition, object);
    if (!now || !atPress) {
        return std::nullopt;
    }
    return PointerEvent{*now, *atPress};
}

}  // namespace engine
