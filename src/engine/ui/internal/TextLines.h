#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct TextLine {
    std::string_view text;
    float width = 0.0f;  ///< Ems.
};

/// Takes the first line off `text`: up to a line feed, or to the last space that keeps it within
/// `maxWidth` ems. A word that is wider than that stays whole.
TextLine TakeLine(std::string_view& text, float maxWidth);

/// The size in ems of all the lines that TakeLine gives.
Vec2 MeasureText(std::string_view text, float maxWidth);

}  // namespace engine
