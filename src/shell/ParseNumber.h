#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace shell {

/// The finite number of type T that the whole text spells, if it spells one.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace shell
