/*
 * Turns one line of a script into typed arguments, word by word. NextWord cuts a word off the
 * front of _rest, and the Read overloads parse what it returns, so the order of the calls is the
 * order of the words. A word that was read cannot be put back, which is why Skip looks ahead on a
 * copy.
 */
#include "playtest/Arguments.h"

#include <algorithm>
#include <cctype>

#include "engine/core/CommandLine.h"
#include "engine/device/Screen.h"

namespace playtest {

namespace {

constexpr std::string_view kSpaces = " \t\r";

bool EqualInAnyCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

engine::Vec2 ScreenPoint::Pixels() const {
    return fraction * engine::Vec2(engine::Screen::Size());
}

// Also drops the leading spaces, which NextWord counts on. A # starts a comment only where a word
// would begin, so a#b is one word.
bool Arguments::AtEnd() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kSpaces), _rest.size()));
    return _rest.empty() || _rest.front() == '#';
}

bool Arguments::Skip(std::string_view words) {
    Arguments wanted(words);
    Arguments ahead = *this;
    while (!wanted.AtEnd()) {
        if (ahead.AtEnd() || ahead.NextWord() != wanted.NextWord()) {
            return false;
        }
    }
    *this = ahead;
    return true;
}

void Arguments::Read(std::string& word) {
    word = NextWord();
}

void Arguments::Read(engine::Vec3& vector) {
    Read(vector.x);
    Read(vector.y);
    Read(vector.z);
}

void Arguments::Read(engine::Key& key) {
    const std::string_view name = NextWord();
    for (const engine::EnumMember& member : engine::EnumMembers<engine::Key>()) {
        if (EqualInAnyCase(member.name, name)) {
            key = static_cast<engine::Key>(member.value);
            return;
        }
    }
    throw BadInput(fmt::format("there is no key \"{}\"", name));
}

void Arguments::Read(ScreenPoint& point) {
    Read(point.fraction.x);
    Read(point.fraction.y);
}

void Arguments::Read(ScreenSize& size) {
    size.pixels = engine::CommandLine::ParseScreenSize(std::string(NextWord()));
}

void Arguments::Read(TapPattern& pattern) {
    Read(pattern.sides);
    if (pattern.sides.empty() || pattern.sides.find_first_not_of("LR") != std::string::npos) {
        throw BadInput("a pattern is made of L and R");
    }
}

void Arguments::Read(RestOfLine& rest) {
    const std::string_view whole = _rest;
    Read(rest.text);
    // From the second word on, the text is cut from the line itself, so quotes stay and a trailing
    // comment goes: "a b" c # d gives "a b" c, while "a b" alone gives a b.
    while (!AtEnd()) {
        NextWord();
        rest.text = whole.substr(0, whole.size() - _rest.size());
    }
}

std::string_view Arguments::NextWord() {
    if (AtEnd()) {
        throw BadInput("a word is missing");
    }
    const bool isQuoted = _rest.front() == '"';
    const std::size_t end = isQuoted ? _rest.find('"', 1) : _rest.find_first_of(kSpaces);
    if (isQuoted && end == std::string_view::npos) {
        throw BadInput("a quote is never closed");
    }
    const std::string_view word = isQuoted ? _rest.substr(1, end - 1) : _rest.substr(0, end);
    // Two more characters go for the quotes. When no space follows an unquoted word, end is npos
    // and the word is all that is left.
    _rest.remove_prefix(word.size() + (isQuoted ? 2 : 0));
    return word;
}

}  // namespace playtest
