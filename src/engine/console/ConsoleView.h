#pragma once

#include <optional>
#include <string>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace engine {

class InputField;
class Text;

/// The console on screen. Its key opens and closes it; while it is closed, its panel is inactive
/// and takes no touches. The up and down arrows recall lines, and the page keys scroll.
class ConsoleView final : public Component {
public:
    static void Describe(Type<ConsoleView>& type);

    bool IsOpen() const { return _panel->IsActiveSelf(); }
    void SetOpen(bool open);

private:
    void OnCreate() override;
    /// Late, so that the field has had this frame's keys, and the opening key is not typed into it.
    void OnLateFrame() override;

    void Submit(std::string line);
    void Recall(int steps);
    void Scroll(int lines);
    void ShowOutput();

    Key _key = Key::Backquote;
    Ref<Object> _panel;
    Ref<Text> _output;
    Ref<InputField> _field;
    int _rows = 24;

    int _recalled = 0;  ///< How far back in the history the field is; 0 is a new line.
    int _scrolled = 0;  ///< How many of the newest lines are below the panel.
    std::optional<int> _shownRevision;
};

}  // namespace engine
