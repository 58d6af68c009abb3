#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

/// Questions about the interface as a player sees it. They need no window.
class Ui {
public:
    /// The frontmost object that stops a touch at that screen position.
    static Ref<Object> HitTest(Vec2 screen);

    /// The screen position of the centre of an object's rectangle; none when it is on no canvas.
    static std::optional<Vec2> ScreenCenter(const Object& object);

    /// Whether a touch at the object's centre would reach it: it is on screen and not covered, and
    /// if it is a control, it is interactable.
    static bool IsReachable(const Object& object);

    /// What the first enabled Text on the object, or on an active one below it, says.
    static std::optional<std::string> ShownText(const Object& object);
};

}  // namespace engine
