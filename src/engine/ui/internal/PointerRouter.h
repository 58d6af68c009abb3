#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Turns each frame's pointers into the notifications of PointerListener and DragListener.
class PointerRouter {
public:
    void Update();

private:
    struct Press {
        int pointerId = 0;
        PointerEvent event;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool isDragging = false;
        /// Another finger has clicked meanwhile. Two at once must not open two popups.
        bool isOvertaken = false;
    };

    void Route(const Touch& pointer);
    static void Move(Press& press, Vec2 position);
    void Release(const Press& press, bool mayClick);
    void Hover(Ref<Object> object, const PointerEvent& event);

    std::vector<Press> _presses;
    Ref<Object> _hovered;  ///< The nearest listening object under the mouse or the newest finger.
    Vec2 _mousePosition;
    bool _mouseHovers = false;  ///< A finger that has lifted is over nothing; the mouse stays.
};

}  // namespace engine
