/*
 * Checks number, time, colour and text helpers on fixed inputs, mostly at their edges: wrapping at
 * the ends of a range, grey colours without a hue, searches that start past the end, and index
 * ranges that include their last place. The tests share no state, but the editing test changes one
 * text step by step, so its lines depend on their order.
 */
#include <gmock/gmock.h>

#include "foundation/text/CharExtensions.h"
#include "foundation/text/StringExtensions.h"
#include "foundation/values/ColorExtensions.h"
#include "foundation/values/NumberExtensions.h"

namespace foundation {
namespace {

using engine::Color;
using Builder = StringBuilderExtensions;

TEST(Values, NumbersWrapIntoTheirRange) {
    for (const auto& [value, wrapped] :
         {std::pair(7.5f, 2.5f), {-1.0f, 4.0f}, {10.0f, 5.0f}, {-5.0f, 0.0f}, {0.0f, 0.0f}}) {
        EXPECT_EQ(NumberExtensions::CapRange(value, 5.0f), wrapped) << value;
    }
    // The maximum comes before the minimum, and for integers both ends belong to the range. 1 to
    // 10 holds ten values, so 12 becomes 2 and 0 becomes 10.
    EXPECT_EQ(NumberExtensions::CapRange(12, 10, 1), 2);
    EXPECT_EQ(NumberExtensions::CapRange(0, 10, 1), 10);
    // The full range holds 2^32 values, a size that an int cannot represent.
    EXPECT_EQ(NumberExtensions::CapRange(-7, INT_MAX, INT_MIN), -7);
    EXPECT_THROW(NumberExtensions::CapRange(0, 1, 2), std::invalid_argument);
    EXPECT_THROW(NumberExtensions::CapRange(1.0f, 0.0f), std::invalid_argument);
    // 5 lies between 0 and 10, yet the result is 0: crossed bounds are not swapped, and the third
    // argument wins.
    EXPECT_EQ(NumberExtensions::Clamp(5, 10, 0), 0);
    EXPECT_EQ(NumberExtensions::ToThePowerOf(-2, 3), -8);
    // The power overflows 32 bits and wraps to zero instead of throwing.
    EXPECT_EQ(NumberExtensions::ToThePowerOf(2, 32), 0);
    EXPECT_THROW(NumberExtensions::ToThePowerOf(2.0f, -1), std::out_of_range);
}

TEST(Values, SecondsBecomeWords) {
    const std::pair<int, const char*> cases[] = {
        {0, "0 seconds"},
        {1, "1 second"},
        {60, "1 minute"},
        {61, "1 minute 1 second"},
        {125, "2 minutes 5 seconds"},
        {3600, "60 minutes"},
    };
    // A part that is zero is left out unless both are, and minutes are not gathered into hours.
    for (const auto& [time, words] : cases) {
        EXPECT_EQ(IntExtensions::ConvertSeconds(time), words);
    }
}

TEST(Values, ColoursGoThroughBothSpacesAndBack) {
    // One hue from each sixth of the circle, plus colours without a hue, which must give 0. For
    // 0.8, 0.5, 0.2 the hue is 60 * 0.3 / 0.6 = 30.
    const std::pair<Color, float> hues[] = {
        {engine::kRed, 0},      {{0.8f, 0.5f, 0.2f}, 30}, {{0.5f, 1, 0}, 90},
        {{0.6f, 1, 0.8f}, 150}, {{0, 0.2f, 0.4f}, 210},   {{0.5f, 0, 1}, 270},
        {{1, 0, 0.5f}, 330},    {engine::kBlack, 0},      {{0.5f, 0.5f, 0.5f}, 0},
    };
    for (const auto& [color, hue] : hues) {
        const HSV hsv = ColorExtensions::ToHsv(color);
        const HSL hsl = ColorExtensions::ToHsl(color);
        EXPECT_NEAR(hsv.Hue(), hue, 1e-3f);
        // HSL stores the hue as a fraction of the circle, HSV gives it in degrees.
        EXPECT_NEAR(hsl.H * 360.0f, hue, 1e-3f);
        for (const Color error : {hsv.GetColor() - color, hsl.ToColor() - color}) {
            EXPECT_LT(glm::length(engine::Vec4(error.r, error.g, error.b, error.a)), 1e-5f) << hue;
        }
    }
    EXPECT_EQ(HSV(360, 1, 1).GetColor(), engine::kRed);
}

TEST(Values, TextsAreSearched) {
    EXPECT_EQ(StringExtensions::CountInstancesOf(u"abab", u"ab"), 2);
    // Matches do not overlap, so the search goes on after the first two letters.
    EXPECT_EQ(StringExtensions::CountInstancesOf(u"aaa", u"aa"), 1);
    EXPECT_THROW(StringExtensions::CountInstancesOf(u"a", u""), std::invalid_argument);
    EXPECT_EQ(Builder::IndexOf(u"xa", u'A'), -1);
    // A start past the end finds nothing and does not throw.
    EXPECT_EQ(Builder::IndexOf(u"xa", u'a', 9), -1);
    // Ignoring case has to work beyond ASCII, and the final sigma must match the capital one.
    EXPECT_EQ(Builder::IndexOf(u"_ЁжÉłΣz", u"ёЖéŁςZ", 0, true), 1);
    // The search starts after the leading space. The zero-width space at 2 is passed over here,
    // though the character test below accepts it, and the no-break space at 3 is found.
    EXPECT_EQ(Builder::IndexOfWhitespace(u" a\u200b\u00a0", 1), 3);
    EXPECT_TRUE(CharExtensions::IsWhitespaceOrNonBreakingSpace(u'\u200b'));
    // An empty text does not count as made up of the character.
    EXPECT_FALSE(Builder::IsExclusively(u"", u'x'));
}

TEST(Values, TextsAreEdited) {
    StringBuilder text = u"xxadxx";
    int index = 0;
    const std::u16string middle[] = {u"b", u"c"};
    // Trim edits the text in place and leaves ad. The pieces go in one after another from 1, and
    // the index ends just behind the last, at 3.
    Builder::InsertChain(Builder::Trim(text, u'x'), 1, middle, &index);
    EXPECT_EQ(text, u"abcd");
    EXPECT_EQ(index, 3);
    // The b stands at 1, before the start, so the text stays as it is and the index becomes -1.
    EXPECT_EQ(Builder::ReplaceFirst(text, u"b", u"?", &index, 2), u"abcd");
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Builder::RemoveCharactersAtEnd(text, 1), u"abc");
    EXPECT_THROW(Builder::RemoveCharactersAtStart(text, 4), std::invalid_argument);
    // The letters are a set and not a sequence, so abc is trimmed away whole.
    EXPECT_EQ(Builder::Trim(text, u"cba"), u"");

    EXPECT_EQ(StringExtensions::ReplaceFirst(u"a-a-a", u"a", u"bb", 1), u"a-bb-a");
    EXPECT_EQ(StringExtensions::ReplaceAny(u"abcab", u"ab", u'_', 1), u"a_c__");
    // Both ends are included: 1 to 3 gives three letters. The last valid end of hello is therefore
    // 4, and 5 throws.
    EXPECT_EQ(StringExtensions::Snip(u"hello", 1, 3), u"ell");
    EXPECT_THROW(StringExtensions::Snip(u"hello", 2, 1), std::invalid_argument);
    EXPECT_THROW(StringExtensions::Snip(u"hello", 1, 5), std::out_of_range);
}

}  // namespace
}  // namespace foundation
