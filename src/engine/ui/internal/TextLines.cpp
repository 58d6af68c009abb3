/*
 * Breaks text into lines by adding up the font's advances; MeasureText calls TakeLine until
 * nothing is left.
 */
#include "engine/ui/internal/TextLines.h"

#include <optional>

#include "engine/core/Utf8.h"
#include "engine/ui/internal/Font.h"

namespace engine {

TextLine TakeLine(std::string_view& text, float maxWidth) {
    Font& font = Font::Get();
    TextLine line;
    std::optional<TextLine> atLastSpace;
    for (std::string_view rest = text; !rest.empty() && rest.front() != '\n';) {
        const char32_t code = TakeCodePoint(rest);
        if (code == U' ') {
            // Saved without the space, so a line that breaks here does not count its width.
            atLastSpace = line;
        }
        line = {text.substr(0, text.size() - rest.size()), line.width + font.Advance(code)};
        if (line.width > maxWidth && atLastSpace) {
            line = *atLastSpace;
            break;
        }
    }
    // The extra byte is the space or line feed at the break.
    text.remove_prefix(std::min(line.text.size() + 1, text.size()));
    return line;
}

Vec2 MeasureText(std::string_view text, float maxWidth) {
    // Empty text still counts as one line, 1 em high; three lines give 3.5.
    Vec2 size(0.0f, 1.0f - Font::kLineHeight);
    do {
        size = {std::max(size.x, TakeLine(text, maxWidth).width), size.y + Font::kLineHeight};
    } while (!text.empty());
    return size;
}

}  // namespace engine
