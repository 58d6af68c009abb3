#pragma once

#include <string>

#include "engine/data/Callbacks.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

/// One line of typed text. A click begins the edit; Return submits it, Escape cancels it, and a
/// press elsewhere just ends it.
class InputField final : public Control {
public:
    InputField() : Control(1.0f) {}
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    void BeginEdit();
    /// Whether the last edit was cancelled, which put the earlier text back.
    bool WasCanceled() const { return _canceled; }

    /// With the text, at Return and also at Escape: WasCanceled tells them apart.
    Callbacks<std::string> OnSubmit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& event) override;
    void EndEdit();
    void Show();

    std::string _text;
    Ref<Text> _label;

    std::string _textBeforeEdit;
    bool _editing = false;
    bool _canceled = false;
};

}  // namespace engine
