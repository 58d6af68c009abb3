/*
 * Edits a line of text by polling the keyboard each frame between BeginEdit and EndEdit. Typing
 * changes the text itself, so a copy from the start of the edit is kept for Escape. Changes to the
 * text or the editing state are followed by Show, which updates the label and its caret.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::Describe(Type<InputField>& type) {
    type.Extends<Control>();
    type.Field("text", &InputField::_text, &InputField::Show);
    type.Field("label", &InputField::_label);
    type.Field("onSubmit", &InputField::OnSubmit);
    type.Operation("SetText", &InputField::SetText);
    type.Operation("BeginEdit", &InputField::BeginEdit);
}

void InputField::SetText(const std::string& text) {
    _text = text;
    Show();
}

void InputField::BeginEdit() {
    // A second call during an edit must do nothing, or half-typed text would replace the copy that
    // Escape restores.
    if (!_editing && IsInteractable()) {
        _editing = true;
        _canceled = false;
        _textBeforeEdit = _text;
        Show();
    }
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::OnFrame() {
    if (!_editing) {
        return;
    }
    if (Input::IsKeyTyped(Key::Backspace)) {
        RemoveLastCodePoint(_text);
        Show();
    }
    if (!Input::TypedText().empty()) {
        _text += Input::TypedText();
        Show();
    }

    _canceled = Input::IsKeyPressed(Key::Escape);
    if (_canceled) {
        _text = _textBeforeEdit;
    }
    if (_canceled || Input::IsKeyPressed(Key::Return)) {
        // Ends first, so that a handler can call BeginEdit again.
        EndEdit();
        OnSubmit.Invoke(_text);
    } else if (Input::IsMousePressed() && !IsPressed()) {
        EndEdit();
    }
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    BeginEdit();
}

void InputField::EndEdit() {
    _editing = false;
    Show();
}

void InputField::Show() {
    if (_label) {
        _label->SetText(_editing ? _text + "|" : _text);
    }
}

}  // namespace engine
