#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Takes the first code point off a text that is not empty. Broken UTF-8 reads as "?".
char32_t TakeCodePoint(std::string_view& text);

void RemoveLastCodePoint(std::string& text);

}  // namespace engine
