#include "foundation/text/StringBuilderExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/text/CharExtensions.h"

namespace foundation {
namespace {

using Text = StringBuilderExtensions::Text;

int Length(Text text) {
    return static_cast<int>(text.size());
}

/// Where a walk from that index starts: at the end, for an index beyond it.
template <class Range>
auto From(Range& text, int startIndex) {
    if (startIndex < 0) {
        throw std::out_of_range("startIndex must not be less than 0");
    }
    return text.begin() + std::min(startIndex, Length(text));
}

int IndexAt(Text text, Text::iterator found) {
    return found == text.end() ? -1 : static_cast<int>(found - text.begin());
}

std::size_t CheckedCount(Text text, int characterCount) {
    if (characterCount > Length(text)) {
        throw std::invalid_argument("characterCount is greater than the length of the builder");
    }
    if (characterCount < 0) {
        throw std::invalid_argument("characterCount cannot be less than 0");
    }
    return static_cast<std::size_t>(characterCount);
}

}  // namespace

int StringBuilderExtensions::IndexOf(Text builder, char16_t find, int startIndex, bool ignoreCase) {
    return IndexOf(builder, Text(&find, 1), startIndex, ignoreCase);
}

int StringBuilderExtensions::IndexOf(Text builder, Text find, int startIndex, bool ignoreCase) {
    if (find.empty()) {
        throw std::invalid_argument("the text to find must not be empty");
    }
    const auto matches = [ignoreCase](char16_t a, char16_t b) {
        return a == b || (ignoreCase && CharExtensions::EqualsCaseInsensitive(a, b));
    };
    return IndexAt(builder, std::search(From(builder, startIndex), builder.end(), find.begin(),
                                        find.end(), matches));
}

int StringBuilderExtensions::IndexOfWhitespace(Text builder, int startIndex) {
    return IndexAt(builder, std::find_if(From(builder, startIndex), builder.end(),
                                         CharExtensions::IsWhitespace));
}

int StringBuilderExtensions::CountInstancesOf(Text builder, Text find) {
    int count = 0;
    for (int index = IndexOf(builder, find); index >= 0;
         index = IndexOf(builder, find, index + Length(find))) {
        ++count;
    }
    return count;
}

bool StringBuilderExtensions::IsEmptyOrWhitespace(Text builder) {
    return std::ranges::all_of(builder, CharExtensions::IsWhitespace);
}

bool StringBuilderExtensions::IsExclusively(Text builder, char16_t target) {
    return !builder.empty() && builder.find_first_not_of(target) == Text::npos;
}

std::u16string StringBuilderExtensions::Snip(Text builder, int startIndex, int endIndex) {
    if (startIndex < 0) {
        throw std::invalid_argument("startIndex must not be less than 0");
    }
    if (endIndex < 0) {
        throw std::invalid_argument("endIndex must not be less than 0");
    }
    if (endIndex < startIndex) {
        throw std::invalid_argument("endIndex must not be less than startIndex");
    }
    if (startIndex >= Length(builder)) {
        throw std::out_of_range("startIndex is outside the range of the string!");
    }
    if (endIndex >= Length(builder)) {
        throw std::out_of_range("endIndex is outside the range of the string!");
    }
    return {builder.begin() + startIndex, builder.begin() + endIndex + 1};
}

StringBuilder& StringBuilderExtensions::ReplaceFirst(StringBuilder& builder, Text search,
                                                     Text replace, int startIndex) {
    int ignored = 0;
    return ReplaceFirst(builder, search, replace, &ignored, startIndex);
}

StringBuilder& StringBuilderExtensions::ReplaceFirst(StringBuilder& builder, Text search,
                                                     Text replace, int* indexOfReplacementStart,
                                                     int startIndex) {
    const int index = IndexOf(builder, search, startIndex);
    if (indexOfReplacementStart != nullptr) {
        *indexOfReplacementStart = index;
    }
    return index < 0 ? builder
                     : builder.replace(static_cast<std::size_t>(index), search.size(), replace);
}

StringBuilder& StringBuilderExtensions::ReplaceAny(StringBuilder& builder, Text search,
                                                   char16_t replace, int startIndex) {
    const auto isSought = [search](char16_t unit) { return search.find(unit) != Text::npos; };
    std::replace_if(From(builder, startIndex), builder.end(), isSought, replace);
    return builder;
}

StringBuilder& StringBuilderExtensions::TrimStart(StringBuilder& builder, char16_t remove) {
    return TrimStart(builder, Text(&remove, 1));
}

StringBuilder& StringBuilderExtensions::TrimStart(StringBuilder& builder, Text remove) {
    return builder.erase(0, builder.find_first_not_of(remove));
}

StringBuilder& StringBuilderExtensions::TrimEnd(StringBuilder& builder, char16_t remove) {
    return TrimEnd(builder, Text(&remove, 1));
}

StringBuilder& StringBuilderExtensions::TrimEnd(StringBuilder& builder, Text remove) {
    const std::size_t lastKept = builder.find_last_not_of(remove);
    return builder.erase(lastKept == Text::npos ? 0 : lastKept + 1);
}

StringBuilder& StringBuilderExtensions::Trim(StringBuilder& builder, char16_t remove) {
    return Trim(builder, Text(&remove, 1));
}

StringBuilder& StringBuilderExtensions::Trim(StringBuilder& builder, Text remove) {
    return TrimStart(TrimEnd(builder, remove), remove);
}

StringBuilder& StringBuilderExtensions::RemoveCharactersAtStart(StringBuilder& builder,
                                                                int characterCount) {
    return builder.erase(0, CheckedCount(builder, characterCount));
}

StringBuilder& StringBuilderExtensions::RemoveCharactersAtEnd(StringBuilder& builder,
                                                              int characterCount) {
    return builder.erase(builder.size() - CheckedCount(builder, characterCount));
}

StringBuilder& StringBuilderExtensions::InsertChain(StringBuilder& builder, int index,
                                                    Texts elements, int* insertionEndIndex) {
    for (const std::u16string& element : elements) {
        builder.insert(static_cast<std::size_t>(index), element);
        index += Length(element);
    }
    if (insertionEndIndex != nullptr) {
        *insertionEndIndex = index;
    }
    return builder;
}

StringBuilder& StringBuilderExtensions::PrependChain(StringBuilder& builder, Texts elements,
                                                     int* insertionEndIndex) {
    return InsertChain(builder, 0, elements, insertionEndIndex);
}

StringBuilder& StringBuilderExtensions::AppendChain(StringBuilder& builder, Texts elements) {
    return InsertChain(builder, Length(builder), elements);
}

}  // namespace foundation
