#pragma once

#include "engine/data/Callbacks.h"
#include "engine/ui/Control.h"

namespace engine {

/// A switch that a click flips.
class Toggle final : public Control {
public:
    Toggle() : Control(0.93f) {}
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Invokes OnValueChanged when that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Callbacks<bool> OnValueChanged;

private:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Show();

    bool _isOn = false;
    Ref<Object> _whenOn;   ///< Optional; active only while on.
    Ref<Object> _whenOff;  ///< Optional.
};

}  // namespace engine
