#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "shell/views/FloatView.h"

namespace shell {

/// Shows a fraction as a whole percentage; halves go to the even neighbour.
class PercentageView : public FloatView {
public:
    static void Describe(engine::Type<PercentageView>& type);

private:
    void OnReset() override { _textComponent = GetComponentInChildren<engine::Text>(); }
    void InternalSetValue(float normalized) override;

    engine::Ref<engine::Text> _textComponent;
    std::string _format = "{0}%";
};

/// Shows a fraction as a number: "0.25".
class FloatTextView : public FloatView {
public:
    static void Describe(engine::Type<FloatTextView>& type);

private:
    void InternalSetValue(float normalized) override;

    engine::Ref<engine::Text> _textComponent;
};

}  // namespace shell
