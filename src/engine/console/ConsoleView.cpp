/*
 * Shows the console in a panel that a key opens and closes. While it is open, OnLateFrame reads
 * the history and paging keys and redraws when the output's revision differs from the one shown.
 * Submitted lines go to Console::Execute. Both _recalled and _scrolled count back from the newest
 * entry, with 0 for an empty field and for the bottom of the output.
 */
#include "engine/console/ConsoleView.h"

#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// 1, -1, or 0 when neither key is typed.
int TypedDirection(Key back, Key forth) {
    return static_cast<int>(Input::IsKeyTyped(back)) - static_cast<int>(Input::IsKeyTyped(forth));
}

}  // namespace

void ConsoleView::Describe(Type<ConsoleView>& type) {
    type.Field("key", &ConsoleView::_key);
    type.Field("panel", &ConsoleView::_panel);
    type.Field("output", &ConsoleView::_output);
    type.Field("field", &ConsoleView::_field);
    type.Field("rows", &ConsoleView::_rows);
    type.Operation("SetOpen", &ConsoleView::SetOpen);
}

void ConsoleView::SetOpen(bool open) {
    _panel->SetActive(open);
    _field->SetText({});
    _recalled = 0;
}

void ConsoleView::OnCreate() {
    _field->OnSubmit.Add({this, &ConsoleView::Submit});
}

void ConsoleView::OnLateFrame() {
    if (Input::IsKeyPressed(_key)) {
        SetOpen(!IsOpen());
    }
    if (!IsOpen()) {
        return;
    }
    _field->BeginEdit();
    if (const int steps = TypedDirection(Key::UpArrow, Key::DownArrow)) {
        Recall(steps);
    }
    if (const int pages = TypedDirection(Key::PageUp, Key::PageDown)) {
        // Half a page a key: 20 rows move by 10 lines, 15 rows by 7 either way.
        Scroll(pages * _rows / 2);
    }
    if (_shownRevision != Console::OutputRevision()) {
        ShowOutput();
    }
}

void ConsoleView::Submit(std::string line) {
    const bool canceled = _field->WasCanceled();
    // Comes before the command runs, so that one which closes the console has the last word. The
    // line is a copy and outlives the clearing of the field.
    SetOpen(!canceled);
    if (!canceled) {
        _scrolled = 0;
        Console::Execute(line);
    }
}

void ConsoleView::Recall(int steps) {
    const std::span<const std::string> history = Console::History();
    _recalled = Clamp(_recalled + steps, 0, static_cast<int>(history.size()));
    // Of three lines, 1 recalls the newest and 3 the oldest.
    _field->SetText(_recalled > 0 ? history.last(_recalled).front() : std::string());
}

void ConsoleView::Scroll(int lines) {
    const int hidden = std::max(static_cast<int>(Console::Output().size()) - _rows, 0);
    _scrolled = Clamp(_scrolled + lines, 0, hidden);
    ShowOutput();
}

void ConsoleView::ShowOutput() {
    const std::deque<Console::Line>& lines = Console::Output();
    const int end = static_cast<int>(lines.size()) - _scrolled;
    std::string text;
    for (int index = std::max(end - _rows, 0); index < end; ++index) {
        text += text.empty() ? "" : "\n";
        text += lines[index].level == LogLevel::Info ? "" : "! ";
        text += lines[index].text;
    }
    _output->SetText(text);
    _shownRevision = Console::OutputRevision();
}

}  // namespace engine
