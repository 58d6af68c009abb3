/*
 * Declares a control whose click callbacks can be set up in data under the name given in Describe.
 */
#pragma once

#include "engine/data/Callbacks.h"
#include "engine/ui/Control.h"

namespace engine {

class Button final : public Control {
public:
    Button() : Control(0.93f) {}
    static void Describe(Type<Button>& type);

    Callbacks<> OnClick;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
