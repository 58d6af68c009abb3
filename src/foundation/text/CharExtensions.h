#pragma once

namespace foundation {

/// Tests on UTF-16 units, the same in every locale.
class CharExtensions {
public:
    /// Unicode's white space.
    static bool IsWhitespace(char16_t value);
    /// Also the zero-width space, U+200B.
    static bool IsWhitespaceOrNonBreakingSpace(char16_t value);
    /// The small letter. Knows the case of the Latin, Greek and Cyrillic alphabets' letters.
    static char16_t FoldCase(char16_t value);
    static bool EqualsCaseInsensitive(char16_t value, char16_t other);
};

}  // namespace foundation
