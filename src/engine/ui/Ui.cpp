/*
 * Answers what a touch would hit, where an object is on screen and what it says. Hit tests walk
 * the canvases from the last to the first, and each canvas's flat element list from back to front.
 * Reachability combines the other queries: it finds the object's centre and tests what a touch
 * there hits. Positions come from the last layout, so canvases are refreshed before they are read.
 */
#include "engine/ui/Ui.h"

#include <ranges>

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Ref<Object> HitTestCanvas(const Canvas& canvas, Vec2 screen) {
    const std::span<const Canvas::Element> elements = canvas.Elements();
    Ref<Object> front;
    // Elements come parents first, and `end` is the index just past an element's descendants.
    for (int index = 0; index < std::ssize(elements);) {
        const Canvas::Element& element = elements[index];
        // Kept as a lambda so that the conversion runs just for elements whose answer matters.
        const auto isUnderPointer = [&] {
            const std::optional<Vec2> local = canvas.ScreenToLocal(screen, *element.transform);
            return local && element.area.Contains(*local);
        };
        if ((element.group && !element.group->BlocksRaycasts()) ||
            (element.clips && !isUnderPointer())) {
            // Skips the whole subtree: an element at 3 with an end of 7 continues at 7, leaving
            // out 4 to 6.
            index = element.end;
            continue;
        }
        const bool blocks =
            element.listens || (element.graphic && element.graphic->BlocksRaycasts());
        if (blocks && isUnderPointer()) {
            // No early return: a later element lies in front, so the last match wins.
            front = element.transform->GetObject();
        }
        ++index;
    }
    return front;
}

}  // namespace

Ref<Object> Ui::HitTest(Vec2 screen) {
    for (const Ref<Canvas>& canvas : Canvas::All() | std::views::reverse) {
        canvas->Refresh();
        if (const Ref<Object> hit = HitTestCanvas(*canvas, screen)) {
            return hit;
        }
    }
    return nullptr;
}

std::optional<Vec2> Ui::ScreenCenter(const Object& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) {
        return std::nullopt;
    }
    canvas->Refresh();
    const Transform& transform = object.GetTransform();
    return canvas->WorldToScreen(
        transform.PointToWorld(Vec3(UiRect::Of(transform).Center(), 0.0f)));
}

bool Ui::IsReachable(const Object& object) {
    const std::optional<Vec2> center = ScreenCenter(object);
    if (!center || !Rect{{}, Vec2(Screen::Size())}.Contains(*center)) {
        return false;
    }
    const Ref<Object> hit = HitTest(*center);
    // A hit on something below the object counts, such as the label of a button.
    if (!hit || !hit->GetTransform().IsUnder(object.GetTransform())) {
        return false;
    }
    // Looked up from the hit, not from `object`, so a nested control that is not interactable
    // makes the answer false.
    const Ref<Control> control = hit->GetComponentInParent<Control>();
    return !control || control->IsInteractable();
}

std::optional<std::string> Ui::ShownText(const Object& object) {
    for (const Ref<Text>& text : object.GetComponentsInChildren<Text>()) {
        if (text->IsEnabled()) {
            // An enabled but empty Text ends the search too, with an empty string rather than
            // none.
            return text->GetText();
        }
    }
    return std::nullopt;
}

}  // namespace engine
