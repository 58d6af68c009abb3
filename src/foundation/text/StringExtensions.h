#pragma once

#include <algorithm>

#include "foundation/text/StringBuilderExtensions.h"

namespace foundation {

/// StringBuilderExtensions for a text that stays as it is. A view of nothing stands for "no
/// string".
class StringExtensions {
public:
    using Text = std::u16string_view;

    static bool IsNullOrEmpty(Text value) { return value.empty(); }
    static bool IsNullOrWhiteSpace(Text value) {
        return StringBuilderExtensions::IsEmptyOrWhitespace(value);
    }
    static bool IsNotNullAndNotEmpty(Text value) { return !IsNullOrEmpty(value); }
    static bool IsNotNullAndNotWhiteSpace(Text value) { return !IsNullOrWhiteSpace(value); }

    static int CountInstancesOf(Text source, Text substring) {
        return StringBuilderExtensions::CountInstancesOf(source, substring);
    }
    static int CountInstancesOf(Text source, char16_t character) {
        return static_cast<int>(std::ranges::count(source, character));
    }

    static std::u16string ReplaceFirst(std::u16string text, Text search, Text replace,
                                       int startIndex = 0) {
        return StringBuilderExtensions::ReplaceFirst(text, search, replace, startIndex);
    }
    static std::u16string ReplaceAny(std::u16string text, Text search, char16_t replace,
                                     int startIndex = 0) {
        return StringBuilderExtensions::ReplaceAny(text, search, replace, startIndex);
    }

    static std::u16string Snip(Text text, int startIndex, int endIndex) {
        return StringBuilderExtensions::Snip(text, startIndex, endIndex);
    }
};

}  // namespace foundation
