#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Something that the player operates. With all below it, it is drawn smaller and darker while
/// pressed and grey while not interactable; its Transform is left alone.
class Control : public Component, public PointerListener {
public:
    static void Describe(Type<Control>& type);

    /// One that is not still stops touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool IsPressed() const { return _presses > 0 && _interactable; }
    /// With 1 it looks the same whether pressed, interactable or not.
    float PressedScale() const { return _pressedScale; }

protected:
    explicit Control(float pressedScale) : _pressedScale(pressedScale) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    bool _interactable = true;
    float _pressedScale;
    int _presses = 0;
};

}  // namespace engine
