#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class UiRect;

/// An on-screen stick. A press anywhere in its rectangle holds it.
class Joystick final : public Component, public PointerListener, public DragListener {
public:
    static void Describe(Type<Joystick>& type);

    /// At most 1 long; zero while it is let go.
    Vec2 Direction() const { return _direction; }

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Tilt(Vec2 direction);

    float _radius = 150.0f;  ///< Canvas units to full tilt.
    bool _floating = false;  ///< Centres on where the press began, instead of on the rectangle.
    Ref<UiRect> _handle;     ///< Optional; its offset shows the tilt.

    Vec2 _direction;
};

}  // namespace engine
