#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "playtest/Errors.h"

namespace playtest {

/// None unless the whole text is one finite number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

template <class Number>
Number RequireNumber(std::string_view text) {
    if (const std::optional<Number> number = ParseNumber<Number>(text)) {
        return *number;
    }
    throw BadInput(fmt::format("\"{}\" is not a fitting number", text));
}

// The kinds of argument that a command can take, besides texts, numbers, vectors and keys.

/// Not below zero.
template <class Number>
struct Amount {
    Number value{};
};
using Seconds = Amount<double>;
using Count = Amount<int>;

struct ScreenPoint {
    engine::Vec2 Pixels() const;

    engine::Vec2 fraction;  ///< Of the screen, from the bottom left.
};

struct ScreenSize {
    engine::Vec2Int pixels;
};

/// The letters L and R.
struct TapPattern {
    std::string sides;
};

/// All that is left of the line, with its quotes unless it is a single word.
struct RestOfLine {
    std::string text;
};

/// The words of one line of a script, read from left to right. Reading throws BadInput.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    /// Whether only spaces or a comment are left.
    bool AtEnd();
    /// Takes these words if they come next.
    bool Skip(std::string_view words);

    void Read(std::string& word);
    void Read(engine::Vec3& vector);
    void Read(engine::Key& key);
    void Read(ScreenPoint& point);
    void Read(ScreenSize& size);
    void Read(TapPattern& pattern);
    void Read(RestOfLine& rest);

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Read(Number& number) { number = RequireNumber<Number>(NextWord()); }

    template <class Number>
    void Read(Amount<Number>& amount) {
        Read(amount.value);
        if (amount.value < 0) {
            throw BadInput(fmt::format("{} is below zero", amount.value));
        }
    }

    template <class T>
    void Read(std::optional<T>& value) {
        if (!AtEnd()) {
            Read(value.emplace());
        }
    }

private:
    std::string_view NextWord();

    std::string_view _rest;
};

}  // namespace playtest
