#pragma once

#include <span>
#include <string>
#include <string_view>

namespace foundation {

/// A UTF-16 text that is edited in place.
using StringBuilder = std::u16string;

/// An operation that edits gives the builder back, so calls chain. Indexes count UTF-16 units; a
/// search gives -1 when it finds nothing. A negative index, or an empty text to search for, throws.
class StringBuilderExtensions {
public:
    using Text = std::u16string_view;
    using Texts = std::span<const std::u16string>;

    static int IndexOf(Text builder, char16_t find, int startIndex = 0, bool ignoreCase = false);
    static int IndexOf(Text builder, Text find, int startIndex = 0, bool ignoreCase = false);
    static int IndexOfWhitespace(Text builder, int startIndex = 0);
    /// Occurrences that do not overlap.
    static int CountInstancesOf(Text builder, Text find);

    static bool StartsWith(Text builder, char16_t character) {
        return builder.starts_with(character);
    }
    static bool StartsWith(Text builder, Text substring) { return builder.starts_with(substring); }
    static bool IsEmpty(Text builder) { return builder.empty(); }
    static bool IsNotEmpty(Text builder) { return !builder.empty(); }
    static bool IsEmptyOrWhitespace(Text builder);
    /// False for an empty builder.
    static bool IsExclusively(Text builder, char16_t target);

    /// Both ends are included, and must lie in the text.
    static std::u16string Snip(Text builder, int startIndex, int endIndex);

    static StringBuilder& ReplaceFirst(StringBuilder& builder, Text search, Text replace,
                                       int startIndex = 0);
    static StringBuilder& ReplaceFirst(StringBuilder& builder, Text search, Text replace,
                                       int* indexOfReplacementStart, int startIndex = 0);
    /// Replaces each of the characters in `search`.
    static StringBuilder& ReplaceAny(StringBuilder& builder, Text search, char16_t replace,
                                     int startIndex = 0);

    // These remove one character, or any of several.
    static StringBuilder& TrimStart(StringBuilder& builder, char16_t remove);
    static StringBuilder& TrimStart(StringBuilder& builder, Text remove);
    static StringBuilder& TrimEnd(StringBuilder& builder, char16_t remove);
    static StringBuilder& TrimEnd(StringBuilder& builder, Text remove);
    static StringBuilder& Trim(StringBuilder& builder, char16_t remove);
    static StringBuilder& Trim(StringBuilder& builder, Text remove);

    static StringBuilder& RemoveCharactersAtStart(StringBuilder& builder, int characterCount);
    static StringBuilder& RemoveCharactersAtEnd(StringBuilder& builder, int characterCount);

    static StringBuilder& Prepend(StringBuilder& builder, Text value) {
        return builder.insert(0, value);
    }

    // These insert the elements in order. `insertionEndIndex` gets the index just after the last.
    static StringBuilder& InsertChain(StringBuilder& builder, int index, Texts elements,
                                      int* insertionEndIndex = nullptr);
    static StringBuilder& PrependChain(StringBuilder& builder, Texts elements,
                                       int* insertionEndIndex = nullptr);
    static StringBuilder& AppendChain(StringBuilder& builder, Texts elements);
};

}  // namespace foundation
