#include "foundation/text/CharExtensions.h"

#include <string_view>

namespace foundation {
namespace {

/// Every `stride`th unit of first..last is a capital, with its small letter `toSmall` further on.
struct Capitals {
    char16_t first;
    char16_t last;
    int stride;
    int toSmall;
};

constexpr Capitals kCapitals[] = {
    {u'A', u'Z', 1, 32}, {u'À', u'Ö', 1, 32}, {u'Ø', u'Þ', 1, 32}, {u'Ā', u'Į', 2, 1},
    {u'Ĳ', u'Ķ', 2, 1},  {u'Ĺ', u'Ň', 2, 1},  {u'Ŋ', u'Ŷ', 2, 1},  {u'Ÿ', u'Ÿ', 1, -121},
    {u'Ź', u'Ž', 2, 1},  {u'Ά', u'Ά', 1, 38}, {u'Έ', u'Ί', 1, 37}, {u'Ό', u'Ό', 1, 64},
    {u'Ύ', u'Ώ', 1, 63}, {u'Α', u'Ρ', 1, 32}, {u'Σ', u'Ϋ', 1, 32}, {u'Ѐ', u'Џ', 1, 80},
    {u'А', u'Я', 1, 32}, {u'Ѡ', u'Ҁ', 2, 1},  {u'Ҋ', u'Ҿ', 2, 1},  {u'Ӑ', u'Ԯ', 2, 1},
};

}  // namespace

bool CharExtensions::IsWhitespace(char16_t value) {
    constexpr std::u16string_view kScattered =
        u"\t\n\v\f\r \x85\xa0\x1680\x2028\x2029\x202f\x205f\x3000";
    return (value >= 0x2000 && value <= 0x200a) || kScattered.find(value) != kScattered.npos;
}

bool CharExtensions::IsWhitespaceOrNonBreakingSpace(char16_t value) {
    return IsWhitespace(value) || value == 0x200b;
}

char16_t CharExtensions::FoldCase(char16_t value) {
    for (const Capitals& run : kCapitals) {
        if (value >= run.first && value <= run.last && (value - run.first) % run.stride == 0) {
            return static_cast<char16_t>(value + run.toSmall);
        }
    }
    return value == u'ς' ? u'σ' : value;
}

bool CharExtensions::EqualsCaseInsensitive(char16_t value, char16_t other) {
    return FoldCase(value) == FoldCase(other);
}

}  // namespace foundation
